#include "workspace/SpokenNames.h"
#include "workspace/TextGrid.h"
#include "workspace/Workspace.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace kelvarin::workspace {
namespace {

struct CaptionRow {
    std::string_view caption;
    std::string_view spoken;
};

class SpokenText : public testing::TestWithParam<CaptionRow> {};

TEST_P(SpokenText, DropsAccessKeysLineBreaksAndTheTrailingColon) {
    EXPECT_EQ(spokenText(GetParam().caption), GetParam().spoken);
}

INSTANTIATE_TEST_SUITE_P(
    Captions, SpokenText,
    testing::Values(CaptionRow{"&Loan Amount", "Loan Amount"}, CaptionRow{"Payment (P&&I)", "Payment (P&I)"},
                    CaptionRow{"&Payment (P&&I)", "Payment (P&I)"}, CaptionRow{"Calculate:", "Calculate"},
                    CaptionRow{"&Interest Rate ", "Interest Rate"},
                    CaptionRow{"Monthly Due on\nStudent  Loan", "Monthly Due on Student Loan"},
                    CaptionRow{"", ""}, CaptionRow{"&", ""}));

// A user who hears two fields of one page by the same name cannot tell which one has the focus.
// The quick calculators' two tabs are apart; fields nothing shows are left out.
TEST(SpokenNames, EveryShownFieldHasANameOfItsOwnOnItsPage) {
    const Workspace ws;
    std::map<std::pair<std::string, std::string>, std::string_view> seen;
    for (const ValueField& field : ws.fields()) {
        const FieldDesign& design = field.design();
        if (!design.visible)
            continue;
        const bool tab = design.page == "pgQuickCalculators";
        const std::string place = std::string(design.page) + (tab ? "/" + std::string(design.panel) : "");
        const std::string name = spokenFieldName(design);
        EXPECT_FALSE(name.empty()) << design.name;
        EXPECT_EQ(name.find("&&"), std::string::npos) << design.name;
        const auto [other, fresh] = seen.emplace(std::pair{place, name}, design.name);
        EXPECT_TRUE(fresh) << design.name << " and " << other->second << " are both \"" << name << "\"";
    }
}

TEST(SpokenNames, ALabelThatServesOneFieldIsItsName) {
    const Workspace ws;
    EXPECT_EQ(spokenFieldName(ws.field("edtMortgageAmount").design()), "Loan Amount");
    EXPECT_EQ(spokenFieldName(ws.field("edtIncome2").design()), "Co-Borrower Monthly Income");
    EXPECT_EQ(spokenFieldName(ws.field("edtNewTerm").design()), "New Loan Term in Months");
}

TEST(SpokenNames, EveryChoiceAndGridHasAName) {
    const Workspace ws;
    for (const Choice& choice : ws.choices())
        EXPECT_FALSE(spokenChoiceName(choice.name()).empty()) << choice.name();
    for (const TextGrid& grid : ws.grids())
        EXPECT_FALSE(spokenGridName(grid.name()).empty()) << grid.name();
    EXPECT_TRUE(spokenChoiceName("edtLA").empty());
}

} // namespace
} // namespace kelvarin::workspace

namespace kelvarin::workspace {
namespace {

// A cell is spoken with the headings a sighted user reads along its row and column.
TEST(SpokenNames, ACellIsNamedByItsHeadings) {
    TextGrid grid;
    grid.resize(2, 3);
    grid.setFixed(1, 1);
    const std::string headings[] = {"Loan / Rate", "7.00%", "7.25%"};
    const std::string first[] = {"$100,000", "$665.30", ""};
    grid.setRow(0, headings);
    grid.setRow(1, first);
    EXPECT_EQ(spokenCellName(grid, 1, 1), "7.00%, $100,000: $665.30");
    EXPECT_EQ(spokenCellName(grid, 2, 1), "7.25%, $100,000");
    EXPECT_EQ(spokenCellName(grid, 1, 0), "7.00%");
    EXPECT_EQ(spokenCellName(grid, 0, 1), "$100,000");
    EXPECT_EQ(spokenCellName(grid, 0, 0), "Loan / Rate");
    EXPECT_EQ(spokenCellName(grid, 3, 1), "");
    grid.setCell(0, 1, "");
    EXPECT_EQ(spokenCellName(grid, 0, 1), "Loan / Rate"); // an empty row heading
}

} // namespace
} // namespace kelvarin::workspace
