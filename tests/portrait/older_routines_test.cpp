// The older lane choosers and note finder of the tiles game.
#include <gtest/gtest.h>

#include "portrait/dormant/older_routines.h"
#include "support/midi_builder.h"
#include "support/tiles_game.h"

namespace portrait {
namespace {

TEST(OlderRoutines, TheLaneChoosersAvoidTheLanesBefore) {
    // Four lanes less the last one leave three to pick from, so the loops cover all twelve cases.
    for (int last = 0; last < 4; ++last) {
        for (int pick = 0; pick < 3; ++pick) {
            const int lane = chooseNotOld(last, [&](int) { return pick; });
            EXPECT_NE(lane, last);
            EXPECT_LT(lane, 4);
        }
    }
    // With lanes 0 and 2 taken, the pick counts through the free ones: 0 means lane 1 and 1 means
    // lane 3.
    EXPECT_EQ(chooseNotOldOld(0, 2, [](int) { return 0; }), 1);
    EXPECT_EQ(chooseNotOldOld(0, 2, [](int) { return 1; }), 3);
    int next = 0;
    // This chooser draws again while it hits a taken lane: 0 and 1 are refused and 2 is kept.
    EXPECT_EQ(chooseNotOlderPlace(0, 1, 5, [&](int) { return next++; }), 2);
    next = 0;
    EXPECT_EQ(chooseNotOlderPlace(0, 0, 2, [&](int) { return next++ < 3 ? 0 : 1; }), 1);
    // Both lanes are taken and the pick stays 1, so the chooser has to give up and return it
    // instead of drawing forever.
    EXPECT_EQ(chooseNotOlderPlace(0, 1, 2, [](int) { return 1; }), 1);  // no lane is free
}

TEST(OlderRoutines, TheNoteOfASectionIsItsHighestOnTheChannel) {
    using song::EventType;
    // Note 72 is the highest of all but lies on channel 2, so channel 1 answers 67. A channel
    // without notes answers 26.
    const song::Section section{{{0, EventType::eventNoteOn, 1, 60, 80},
                                 {0, EventType::eventNoteOn, 1, 67, 80},
                                 {0, EventType::eventNoteOn, 2, 72, 80},
                                 {10, EventType::eventNoteOff, 1, 67, 0}},
                                0};
    EXPECT_EQ(findNoteOfSection(section, 1), 67);
    EXPECT_EQ(findNoteOfSection(section, 3), 26);
}

TEST(OlderRoutines, APressOnAnotherTileCostsAHeartOnceTheGameHasStarted) {
    test::TempFolder data;
    test::TilesGame game(data, test::midiFile({test::Track().melody({60, 62, 64, 65, 67, 69, 71, 72}, 240)}));
    oGame_Portrait& controller = game.controller();
    // The check is called by hand while the finger is still down; the finger is lifted afterwards
    // so that the next press is a new one.
    const auto pressAndCheck = [&](int tile) {
        game.down(0, controller.inst[tile].box().centre());
        game.run();
        checkIfPressedWrong(controller, tile);
        game.up(0);
        game.run();
    };

    pressAndCheck(1);
    EXPECT_FALSE(controller.isGameStartedEver);
    EXPECT_EQ(game.fullHearts(), 3);

    ASSERT_TRUE(game.tapNextTile());
    ASSERT_TRUE(controller.isGameStarted);
    // The tile after the one that is due counts as wrong.
    pressAndCheck(controller.currently_active + 1);
    EXPECT_EQ(game.fullHearts(), 2);
}

}  // namespace
}  // namespace portrait
