/*
 * Checks what the camera plans for the notes ahead. Bunches of note numbers become tiles, a
 * planner writes its decision about the first tile into a plan, and the tests compare that plan
 * with key edges from the keyboard's layout. The plan leaves the view where it is, so a test that
 * wants the final view applies stretch and pan itself. The last test checks the range of notes
 * chosen for the opening instead.
 */
#include "game/play/camera_planner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/play/framing.h"
#include "keyboard/layout.h"

namespace game {
namespace {

using keyboard::keyBox;

std::vector<Tile> tilesOf(const std::vector<std::vector<int>>& bunches) {
    std::vector<Tile> tiles;
    for (const std::vector<int>& bunch : bunches) {
        // Ids run on across bunches: {{67, 71}, {76}} gives ids 0, 1, 2 with first ids 0, 0, 2.
        const int first = static_cast<int>(tiles.size());
        for (const int note : bunch) {
            tiles.push_back({.myID = static_cast<int>(tiles.size()),
                             .noteOfSection = note,
                             .most_left_note_in_bunch = std::ranges::min(bunch),
                             .most_right_note_in_bunch = std::ranges::max(bunch),
                             .id_of_first_in_bunch = first,
                             .number_of_tiles_in_bunch = static_cast<int>(bunch.size())});
        }
    }
    return tiles;
}

/// Middle C to the B above it, and a little more.
const keyboard::RangeBox view{keyBox(60).x + 125, 250};

keyboard::CameraPlan planAfterFirst(const std::vector<Tile>& tiles) {
    keyboard::CameraPlan plan;
    CameraPlanner(tiles, view, plan, true).autoMoveCamera(tiles[0]);
    return plan;
}

TEST(CameraPlanner, PansJustFarEnoughForTheNotesThatFitTogether) {
    EXPECT_EQ(planAfterFirst(tilesOf({{60}, {64}, {71}})).addX, 0);
    // The 72 comes last but the 76 reaches furthest, so the 76 sets the pan, with a margin of 10
    // beyond its right edge.
    EXPECT_EQ(planAfterFirst(tilesOf({{67}, {69}, {74}, {76}, {72}})).addX,
              keyBox(76).right() - view.right() + 10);
    EXPECT_EQ(planAfterFirst(tilesOf({{62}, {59}, {57}, {60}})).addX, keyBox(57).x - view.left() - 10);
    // The first note leaves no room for the F.
    EXPECT_EQ(planAfterFirst(tilesOf({{67}, {65}, {74}, {77}, {77}})).addX,
              keyBox(74).right() - view.right() + 10);
}

TEST(CameraPlanner, WidensAtOnceForALeapThatNoPanCanSpan) {
    for (const int far : {84, 40}) {
        keyboard::CameraPlan plan = planAfterFirst(tilesOf({{64}, {far}}));
        keyboard::RangeBox after = view;
        plan.stretch(after);
        while (plan.pan(after)) continue;

        EXPECT_NEAR(after.left(), keyBox(std::min(64, far)).x - 10, 1);
        EXPECT_NEAR(after.right(), keyBox(std::max(64, far)).right() + 10, 1);
    }
}

TEST(CameraPlanner, WaitsForTheWholeChord) {
    std::vector<Tile> tiles = tilesOf({{67, 71}, {76}, {76}});
    // With only the 67 triggered the 71 is still due, so the plan must stay at zero although the
    // 76 lies ahead.
    tiles[0].play.isTriggered = true;
    EXPECT_EQ(planAfterFirst(tiles).addX, 0);
    tiles[1].play.isTriggered = true;
    EXPECT_GT(planAfterFirst(tiles).addX, 0);
}

TEST(CameraPlanner, PansToAnAwaitedKeyNoFurtherThanTheKeyboardsEnds) {
    struct Case {
        int low, high;  ///< shown
        int awaited;
        double edge;  ///< where the view's edge on the awaited key's side comes to rest
    };
    for (const auto& [low, high, awaited, edge] : {
             Case{60, 72, 84, keyBox(84).right() + 10},
             Case{90, 107, 108, keyBox(108).right()},
             Case{25, 40, 23, keyBox(23).x - 10},
             Case{24, 40, 21, keyboard::octave_x},
         }) {
        const keyboard::RangeBox before = keyboard::rangeAroundNotes(low, high);
        const std::vector<Tile> tiles = tilesOf({{awaited}});
        keyboard::CameraPlan plan;
        CameraPlanner(tiles, before, plan, true).showAwaited(tiles[0]);
        const double side = awaited > high ? before.right() : before.left();
        EXPECT_DOUBLE_EQ(side + plan.addX, edge) << awaited;
    }
}

TEST(FirstRange, IsWidenedAroundANarrowOpening) {
    const auto rangeOf = [](int low, int high, bool realPiano) {
        const NoteRange range = firstRange(tilesOf({{low}, {high}}), realPiano);
        return std::pair(range.low, range.high);
    };
    // The four semitones from 60 to 64 grow by seven on each side, while the sixteen from 60 to 76
    // are wide enough to stay.
    EXPECT_EQ(rangeOf(60, 64, false), std::pair(53, 71));
    EXPECT_EQ(rangeOf(60, 76, false), std::pair(60, 76));
    EXPECT_EQ(rangeOf(60, 64, true), std::pair(47, 73));
}

}  // namespace
}  // namespace game
