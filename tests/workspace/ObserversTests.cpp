#include "workspace/Choice.h"
#include "workspace/Observers.h"
#include "workspace/TextGrid.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace kelvarin::workspace {
namespace {

TEST(Subscription, EndsWithTheViewAndMayOutliveTheSubject) {
    auto grid = std::make_unique<TextGrid>("g", "p");
    grid->resize(1, 1);
    int told = 0;
    {
        const Subscription view = grid->subscribe([&](const TextGrid&) { ++told; });
        grid->setCell(0, 0, "a");
        EXPECT_EQ(told, 1);
    }
    grid->setCell(0, 0, "b"); // the view has gone
    EXPECT_EQ(told, 1);

    Subscription outliving = grid->subscribe([&](const TextGrid&) { ++told; });
    grid.reset();
    outliving.reset(); // the subject has gone first: nothing to do, no crash
}

TEST(Subscription, AnObserverEndedWhileTellingIsNotCalled) {
    Choice choice("c", "p", {"a", "b"}, 0);
    int first = 0, second = 0;
    Subscription later;
    const Subscription earlier = choice.subscribe([&](const Choice&) {
        ++first;
        later.reset();
    });
    later = choice.subscribe([&](const Choice&) { ++second; });
    choice.pick(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

// A bulk change tells each changed subject once, when the outermost scope ends, also when the
// change stops at an error; the state itself changes at once.
TEST(ChangeScope, TellsEachSubjectOnceAtTheEnd) {
    TextGrid grid("g", "p");
    grid.resize(2, 2);
    Choice choice("c", "p", {"a", "b"}, 0);
    std::string order;
    const Subscription gridView = grid.subscribe([&](const TextGrid& g) { order += "g" + g.cell(1, 1); });
    const Subscription choiceView = choice.subscribe([&](const Choice& c) { order += "c" + c.text(); });
    try {
        const ChangeScope outer;
        grid.setCell(0, 0, "x");
        choice.pick(1);
        {
            const ChangeScope inner;
            grid.setCell(1, 1, "y");
            EXPECT_EQ(grid.cell(1, 1), "y");
        }
        EXPECT_EQ(order, "") << "an inner scope does not end the change";
        throw std::runtime_error("stops");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(order, "gycb");
    grid.setCell(1, 1, "z"); // no scope: told at once
    EXPECT_EQ(order, "gycbgz");
}

TEST(Choice, PickTypeAndUnchangedValues) {
    Choice month = Choice::dropDown("m", "p", {"Jan", "Feb"}, "Feb");
    int told = 0;
    const Subscription view = month.subscribe([&](const Choice&) { ++told; });
    EXPECT_EQ(month.index(), 1);
    month.type("Ja");
    EXPECT_EQ(month.index(), -1);
    EXPECT_EQ(month.text(), "Ja");
    month.pick(0);
    EXPECT_EQ(month.text(), "Jan");
    month.pick(0);
    EXPECT_EQ(told, 2) << "a pick of the item shown changes nothing";
    EXPECT_THROW(month.pick(2), std::out_of_range);
}

} // namespace
} // namespace kelvarin::workspace
