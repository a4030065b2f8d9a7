// The document reader: any bytes are read without a crash; an accepted file, written again and
// read again, gives the same document; the program's staged read agrees with the reader and a
// file it refuses changes nothing.
#include "FuzzInput.h"
#include "calculators/Session.h"
#include "workspace/SilentUi.h"
#include "loanmath/Numeric.h"
#include "workspace/CurrencyText.h"
#include "workspace/DocumentFile.h"

#include <algorithm>
#include <cstdio>
#include <vector>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace kelvarin;

namespace {

struct Sessions {
    workspace::SilentUi ui{workspace::MessageAnswer::No};
    calculators::Session us{workspace::RegionalSettings::unitedStates(), ui};
    calculators::Session de{workspace::RegionalSettings::germanStyle(), ui};
    // Workspaces for the reader's round trip, apart from the sessions'.
    workspace::Workspace usScratch{workspace::RegionalSettings::unitedStates()};
    workspace::Workspace deScratch{workspace::RegionalSettings::germanStyle()};
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("kelvarin-fuzz-" + std::to_string(::getpid()) + ".zlk");
    Sessions() {
        for (calculators::Session* s : {&us, &de})
            s->start(workspace::DefaultsFile(std::filesystem::path()), calculators::LocalDate{2026, 12});
    }
};

std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> out;
    while (!text.empty()) {
        const auto end = text.find("\r\n");
        out.push_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 2);
    }
    return out;
}

// A schedule row of eight non-empty cells with no blank inside any but the month's one.
bool carriedWhole(std::string_view row) {
    const auto cells = workspace::splitScheduleRow(row);
    for (std::size_t c = 0; c < cells.size(); ++c) {
        const auto blanks = std::count(cells[c].begin(), cells[c].end(), ' ');
        if (cells[c].empty() || blanks != (c == 1 ? 1 : 0))
            return false;
    }
    return true;
}

std::string documentOf(calculators::Session& session) {
    return workspace::writeDocument(session.workspace(), session.held());
}

// Written, read and written again, a document the reader accepted must come back line for line:
// every value line, and every schedule row whose cells the row format can carry (no empty cell, no
// blank inside one but the month's). A hand-made row with stray blanks is split by position, so
// its cells move on the next read: that is the format.
void checkRoundTrip(workspace::Workspace& ws, workspace::HeldValues& held, const workspace::DocumentContent& content) {
    workspace::applyDocument(ws, held, content);
    const std::string written = workspace::writeDocument(ws, held);
    const workspace::ParsedDocument again = workspace::parseDocument(written, ws.regional());
    if (!again.content)
        std::abort(); // the program cannot read what it wrote
    workspace::applyDocument(ws, held, *again.content);
    const std::string rewritten = workspace::writeDocument(ws, held);
    const std::vector<std::string_view> was = lines(written), now = lines(rewritten);
    if (was.size() != now.size())
        std::abort();
    for (std::size_t k = 0; k < was.size(); ++k) {
        if (was[k] == now[k])
            continue;
        if (k >= static_cast<std::size_t>(workspace::DocumentValueLines) && !carriedWhole(was[k]))
            continue;
        std::fprintf(stderr, "a round trip changed line %zu:\n[%.*s]\n[%.*s]\n", k + 1,
                     static_cast<int>(was[k].size()), was[k].data(), static_cast<int>(now[k].size()),
                     now[k].data());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Sessions sessions;
    fuzz::Input input(data, size);
    const std::uint8_t selector = input.byte();
    calculators::Session& session = selector % 2 ? sessions.de : sessions.us;
    const std::string_view bytes = input.rest();

    // The pure reader: both answers are fine, neither may crash; what it accepts round-trips.
    const workspace::ParsedDocument parsed = workspace::parseDocument(bytes, session.workspace().regional());
    if (parsed.content) {
        workspace::HeldValues held = session.held();
        checkRoundTrip(selector % 2 ? sessions.deScratch : sessions.usScratch, held, *parsed.content);
    }

    // The staged read of the whole program recalculates every page, which takes far longer: the
    // inputs whose first byte has bits 1 to 3 set (one in eight) go through it.
    if ((selector & 0x0E) != 0x0E)
        return 0;
    std::ofstream(sessions.file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    const std::string before = documentOf(session);
    bool accepted = false;
    try {
        accepted = session.documents().openDocument(sessions.file.string());
    } catch (const calculators::DocumentFailure&) {
        if (documentOf(session) != before)
            std::abort(); // a refused file changed the workspace
    } catch (const loanmath::CalcError&) {
        // The file was taken; a recalculation after it failed, as it may in the window.
        accepted = true;
    } catch (const workspace::ConversionError&) {
        // The file was taken; its schedule holds a text the annual summary cannot read, which the
        // window reports through its error handler.
        accepted = true;
    }
    if (accepted != parsed.content.has_value())
        std::abort(); // the staged read and the reader disagree
    if (!accepted)
        return 0;
    // What the program writes after opening (the schedule recalculated) round-trips as well.
    const workspace::ParsedDocument reopened = workspace::parseDocument(documentOf(session), session.workspace().regional());
    if (!reopened.content)
        std::abort(); // the program cannot read what it wrote
    workspace::HeldValues held = session.held();
    checkRoundTrip(selector % 2 ? sessions.deScratch : sessions.usScratch, held, *reopened.content);
    return 0;
}
