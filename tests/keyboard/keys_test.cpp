/*
 * Checks the keyboard's geometry, the names and colours of its keys, and the search for keys by
 * position. The positions are room coordinates, with key 21 starting at 2865. Naming style and
 * visible range pass through shared state, so the fixture resets the keyboard's globals around
 * each test.
 */
#include "keyboard/keys.h"

#include <gtest/gtest.h>

#include "keyboard/global.h"

namespace keyboard {
namespace {

class KeysTest : public testing::Test {
    void SetUp() override { global = {}; }
    void TearDown() override { global = {}; }
};

TEST_F(KeysTest, KeysLieWhereTheTilesExpectThem) {
    const std::pair<int, double> leftEdges[] = {{21, 2865}, {22, 2895}, {23, 2900},  {24, 2934}, {59, 3635},
                                                {60, 3669}, {61, 3692}, {107, 4615}, {108, 4649}};
    for (const auto& [note, x] : leftEdges) EXPECT_EQ(keyBox(note).x, x) << note;
    // The search by x does not need a point inside the key's box: 2929 gives 24, whose left edge
    // is at 2934.
    EXPECT_EQ(getNoteByX(2929), 24);
    EXPECT_EQ(getNoteByX(3669), 60);
    EXPECT_EQ(getNoteByX(4652), 108);
}

TEST_F(KeysTest, ATouchFindsTheKeyOnTop) {
    const struct {
        runtime::Point touch;
        std::optional<int> note;
    } cases[] = {
        {{3700, 1150}, 60},  // in front of C sharp
        {{3700, 1050}, 61},  // on it
        {{3692, 1114}, 61},  // on its very corner
        {{2865, 1004}, 21}, {{2905, 1050}, 22}, {{4648, 1177}, 107}, {{3680, 1002}, {}},  // on the felt
        {{2864, 1100}, {}}, {{4651, 1100}, {}}, {{500, 1050}, {}},
    };
    // Black keys overlap the white ones and win where they do: at x 3700 the touch is 61 at height
    // 1050 but 60 at 1150, below the black key's end.
    for (const auto& [touch, note] : cases) {
        EXPECT_EQ(get_key_touched_fast(touch), note) << touch.x << ", " << touch.y;
    }
}

TEST_F(KeysTest, TheWhiteKeysLeaveNoGap) {
    // The walk stops short of the highest note's left edge, so that key is not covered here.
    for (double x = octave_x; x < keyBox(highestNote).x; x += 0.25) {
        ASSERT_TRUE(get_key_touched_fast({x, 1150})) << x;
    }
}

TEST_F(KeysTest, OnlyFreePracticeTellsTheOctavesApart) {
    const Keys practice(KeyLabels::withOctave);
    EXPECT_EQ(practice[21].drawKeyName, "A0");
    EXPECT_EQ(practice[108].drawKeyName, "C8");
    EXPECT_EQ(practice[61].drawKeyName, "");
    // The colour changes at each C and alternates: 23 and 24 differ, while 23 and 36, two changes
    // apart, match.
    EXPECT_NE(practice[23].clr, practice[24].clr);
    EXPECT_EQ(practice[23].clr, practice[36].clr);

    const Keys game(KeyLabels::plain);
    EXPECT_EQ(game[65].drawKeyName, "F");
    EXPECT_EQ(game[23].clr, game[24].clr);
}

TEST_F(KeysTest, NoteNamesFollowTheStyle) {
    global.keyNameType = KeyNameType::solfege;
    EXPECT_EQ(getNoteName("G"), "sol");
    global.keyNameType = KeyNameType::hebrew;
    EXPECT_EQ(getNoteName("C"), "\u05D5\u05D3");
}

TEST_F(KeysTest, TheKeysInViewFollowTheViewBothWays) {
    Keys keys(KeyLabels::plain);
    const auto show = [&keys](double left, double right) {
        // The call is not given the keys; it records the visible range in shared state, from which
        // inView then takes its ends. Limits beyond the keyboard give its first and last key.
        get_min_max_key_on_screen(left, right);
        return std::pair(keys.inView().front().myID, keys.inView().back().myID);
    };
    EXPECT_EQ(show(3670, 3920), std::pair(60, 72));
    EXPECT_EQ(show(2940, 2990), std::pair(24, 26));
    EXPECT_EQ(show(2000, 5000), std::pair(21, 108));
}

}  // namespace
}  // namespace keyboard
