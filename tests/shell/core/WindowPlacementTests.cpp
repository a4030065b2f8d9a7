#include "shell/core/WindowPlacement.h"

#include <gtest/gtest.h>

using kelvarin::shell::centredOver;
using kelvarin::shell::Placement;

namespace {

struct Row {
    const char* name;
    int mainLeft, mainTop, mainWidth, mainHeight, width, height;
    Placement expected;
};

TEST(WindowPlacement, CentresOverTheMainWindowTruncatingTowardZero) {
    const Row rows[] = {
        {"about over the main window", 200, 100, 611, 449, 332, 341, {339, 154}},
        {"odd difference drops the half", 0, 0, 611, 430, 262, 159, {174, 135}},
        {"window larger than the main window", 10, 10, 300, 200, 333, 341, {-6, -60}},
        {"negative odd difference truncates toward zero, not down", 0, 0, 100, 100, 133, 101, {-16, 0}},
        {"main window off the left edge", -500, -20, 611, 430, 214, 294, {-302, 48}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(
            centredOver(row.mainLeft, row.mainTop, row.mainWidth, row.mainHeight, row.width, row.height),
            row.expected)
            << row.name;
}

} // namespace
