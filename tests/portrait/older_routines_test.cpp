// The older lane choosers and note finder of the tiles game.
#include <gtest/gtest.h>

#include "portrait/dormant/older_routines.h"

namespace portrait {
namespace {

TEST(OlderRoutines, TheLaneChoosersAvoidTheLanesBefore) {
    for (int last = 0; last < 4; ++last) {
        for (int pick = 0; pick < 3; ++pick) {
            const int lane = chooseNotOld(last, [&](int) { return pick; });
            EXPECT_NE(lane, last);
            EXPECT_LT(lane, 4);
        }
    }
    EXPECT_EQ(chooseNotOldOld(0, 2, [](int) { return 0; }), 1);
    EXPECT_EQ(chooseNotOldOld(0, 2, [](int) { return 1; }), 3);
    int next = 0;
    EXPECT_EQ(chooseNotOlderPlace(0, 1, 5, [&](int) { return next++; }), 2);
}

TEST(OlderRoutines, TheNoteOfASectionIsItsHighestOnTheChannel) {
    using song::EventType;
    const song::Section section{{{0, EventType::eventNoteOn, 1, 60, 80},
                                 {0, EventType::eventNoteOn, 1, 67, 80},
                                 {0, EventType::eventNoteOn, 2, 72, 80},
                                 {10, EventType::eventNoteOff, 1, 67, 0}},
                                0};
    EXPECT_EQ(findNoteOfSection(section, 1), 67);
    EXPECT_EQ(findNoteOfSection(section, 3), 26);
}

}  // namespace
}  // namespace portrait
