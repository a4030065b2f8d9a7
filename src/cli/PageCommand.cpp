// kelvarin-calc page: enters one page of the real session headlessly, drives it step by step as
// a user would, then prints the page's value fields (and, on request, its grids).

#include "Commands.h"
#include "PageRun.h"
#include "workspace/NumberText.h"

namespace kelvarin::cli {

namespace {

using workspace::ValueField;

void printFields(calculators::Session& session, std::string_view page, bool texts, std::ostream& out) {
    for (ValueField* field : session.workspace().pageFields(page)) {
        out << field->name() << '=';
        if (texts)
            out << '"' << field->textUtf8() << '"';
        else if (field->mask().dataType == workspace::DataType::Whole)
            out << field->readWhole();
        else
            out << FormatNumber(field->readFloat());
        out << '\n';
    }
}

// GRID.ROW.COL=TEXT for every cell, titles included, rows and columns numbered from 0 as the
// grid numbers them.
void printGrids(const calculators::Session& session, std::string_view page, std::ostream& out) {
    for (const workspace::TextGrid& grid : session.workspace().grids()) {
        if (grid.page() != page)
            continue;
        for (int row = 0; row < grid.rowCount(); ++row)
            for (int col = 0; col < grid.colCount(); ++col)
                out << grid.name() << '.' << row << '.' << col << '=' << grid.cell(col, row) << '\n';
    }
}

} // namespace

void RunPage(std::string_view name, Args args, std::ostream& out) {
    const PageRequest request = parsePageRequest(name, args, false);
    runPageRequest(request, [&](calculators::Session& session) {
        printFields(session, request.page, request.texts, out);
        if (request.grids)
            printGrids(session, request.page, out);
    });
}

} // namespace kelvarin::cli
