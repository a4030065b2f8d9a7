#pragma once

// What the document fuzz targets share: the round trip that a document the reader accepted must
// survive.
#include "workspace/DefaultsFile.h"
#include "workspace/DocumentFile.h"
#include "workspace/Workspace.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace kelvarin::fuzz {

inline std::vector<std::string_view> documentLines(std::string_view text) {
    std::vector<std::string_view> out;
    while (!text.empty()) {
        const auto end = text.find("\r\n");
        out.push_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 2);
    }
    return out;
}

// A schedule row of eight non-empty cells with no blank inside any but the month's one.
inline bool carriedWhole(std::string_view row) {
    const auto cells = workspace::splitScheduleRow(row);
    for (std::size_t c = 0; c < cells.size(); ++c) {
        const auto blanks = std::count(cells[c].begin(), cells[c].end(), ' ');
        if (cells[c].empty() || blanks != (c == 1 ? 1 : 0))
            return false;
    }
    return true;
}

// Written, read and written again, a document the reader accepted must come back line for line:
// every value line, and every schedule row whose cells the row format can carry (no empty cell, no
// blank inside one but the month's). A hand-made row with stray blanks is split by position, so
// its cells move on the next read: that is the format.
inline void checkRoundTrip(workspace::Workspace& ws, workspace::HeldValues& held,
                           const workspace::DocumentContent& content) {
    workspace::applyDocument(ws, held, content);
    const std::string written = workspace::writeDocument(ws, held);
    const workspace::ParsedDocument again = workspace::parseDocument(written, ws.regional());
    if (!again.content)
        std::abort(); // the program cannot read what it wrote
    workspace::applyDocument(ws, held, *again.content);
    const std::string rewritten = workspace::writeDocument(ws, held);
    const std::vector<std::string_view> was = documentLines(written), now = documentLines(rewritten);
    if (was.size() != now.size())
        std::abort();
    for (std::size_t k = 0; k < was.size(); ++k) {
        if (was[k] == now[k])
            continue;
        // Line 5, the held AmortPayment, takes the number of line 125 as the file gives it, and the
        // field rounds that number: a hand-made file with more decimals there changes line 5 once.
        if (k == 4 && workspace::parseNumberText(now[4], ws.regional()) ==
                          workspace::parseNumberText(was[124], ws.regional()))
            continue;
        if (k >= static_cast<std::size_t>(workspace::DocumentValueLines) && !carriedWhole(was[k]))
            continue;
        std::fprintf(stderr, "a round trip changed line %zu:\n[%.*s]\n[%.*s]\n", k + 1,
                     static_cast<int>(was[k].size()), was[k].data(), static_cast<int>(now[k].size()),
                     now[k].data());
        std::abort();
    }
}

} // namespace kelvarin::fuzz
