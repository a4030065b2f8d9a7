#pragma once

namespace kelvarin::shell {

struct Placement {
    int left;
    int top;
    bool operator==(const Placement&) const = default;
};

// A small window centred over the main window:
// top = main top + (main height − height) div 2, left = main left + (main width − width) div 2,
// the division truncated toward zero (as C++ integer division does).
constexpr Placement centredOver(int mainLeft, int mainTop, int mainWidth, int mainHeight, int width,
                                int height) {
    return {mainLeft + (mainWidth - width) / 2, mainTop + (mainHeight - height) / 2};
}

} // namespace kelvarin::shell
