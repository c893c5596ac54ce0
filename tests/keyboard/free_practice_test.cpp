/*
 * Plays the free practice screen by touch and checks what is heard, held and shown. Most tests
 * share a fixture that opens the screen from the menu; they put fingers on the keys, the range
 * strip, the instrument picker or the exit, run frames, and then read the recorded sound, the key
 * states or the drawn frame. Frames must pass between a touch and its check, because sounds fade
 * and the grid closes over several of them. The tests of languages, of the desktop window and of
 * the game screen build their own game.
 */
#include <gtest/gtest.h>

#include <complex>
#include <numbers>

#include "app/global.h"
#include "app/rooms.h"
#include "app/text/language.h"
#include "keyboard/input_detect.h"
#include "keyboard/picker/instrument_grid.h"
#include "keyboard/picker/program_pick.h"
#include "sound/tuning.h"
#include "support/falling_game.h"
#include "support/game.h"
#include "support/sound.h"

namespace keyboard {
namespace {

using runtime::Point;
using Notes = std::vector<int>;

// A touch point on the screen, valid only for the opening range of 60 to 76. Its ten white keys
// are about 192 wide each, so 1050 falls on the sixth, note 69.
constexpr Point a4{1050, 1000};
constexpr Point pickerButton{1867, 110};
constexpr Point organCell{300, 375};

/// How strongly the note's fundamental is heard.
double strengthOf(int note, std::span<const std::int16_t> heard) {
    // The angle by which the note's wave advances from one sample to the next. Turning each sample
    // back by it and adding up makes that pitch accumulate while others cancel. Dividing by the
    // length gives a mean, so the recording must not be empty.
    const double turn = 2 * std::numbers::pi * sound::frequencyOf(note) / runtime::mixerSampleRate;
    std::complex<double> sum;
    for (size_t i = 0; i < heard.size(); ++i) sum += std::polar(1.0, turn * i) * (1.0 * heard[i]);
    return std::abs(sum) / heard.size();
}

/// The middle-C marks as they come out on the screen, through every view that shows them.
std::vector<runtime::Size> middleCMarksOnScreen(const runtime::Frame& frame) {
    // The marks are recognised by this colour alone, so another box painted in it would be counted
    // too.
    constexpr runtime::Colour peach = runtime::rgb(253, 198, 137);
    std::vector<runtime::Size> marks;
    for (const runtime::Command& command : frame.room) {
        const auto* box = std::get_if<runtime::BoxCommand>(&command.what);
        if (!box || box->paint.colour != peach) continue;
        for (const runtime::View& view : frame.stage.shownViews()) {
            // A mark seen by two views yields two sizes, each scaled by that view's own mapping
            // from camera to port. One whose centre lies outside a view is left out for that view.
            if (view.camera.contains(box->box.centre()))
                marks.push_back(runtime::Mapping::between(view.camera, view.port)(box->box).size());
        }
    }
    return marks;
}

void expectRound(const std::vector<runtime::Size>& marks, std::string_view where) {
    // Without this check a frame with no marks would pass, since the loop would have nothing to
    // test. A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_FALSE(marks.empty()) << where;
    for (const runtime::Size mark : marks) {
        EXPECT_GT(mark.width, 20) << where;
        EXPECT_NEAR(mark.width, mark.height, 0.5) << where;
    }
}

class FreePracticeTest : public testing::Test {
protected:
    void SetUp() override {
        game.reachMenu();
        game.play("free");
        game.run(2);
    }

    // Reads the hub's key states, not the sound, so a released key drops out even while its note
    // is still fading.
    static Notes held() {
        Notes notes;
        for (const oKey& key : runtime::find<oInputDetect>()->keys_Current_Playing.all()) {
            if (key.isPlayed) notes.push_back(key.myID);
        }
        return notes;
    }
    std::pair<int, int> shown() const {
        return {game.look().keys.front().note, game.look().keys.back().note};
    }
    runtime::Rect selection() const { return game.objectBox("oSquareEmphasizeKeyb"); }
    // The closing frames are part of the pick: the grid stays open for a while after a cell is
    // tapped, and it would take the touches meant for the keys.
    void pickOrgan() {
        game.tap(pickerButton);
        game.tap(organCell);
        game.run(20);
    }

    // The folder is declared before the game because members are built in this order, and the game
    // is given the folder.
    test::TempFolder data;
    test::Game game{data};
};

TEST_F(FreePracticeTest, AKeySoundsFromTheFrameOfItsPressUntilItsRelease) {
    game.down(0, a4);
    EXPECT_GT(test::peakOf(game.record(1)), 500);
    EXPECT_EQ(held(), Notes{69});

    const auto heard = game.record(20);
    // The rivals are the octave below and the two neighbouring semitones, the likeliest wrong
    // notes.
    for (const int other : {57, 68, 70}) EXPECT_GT(strengthOf(69, heard), 10 * strengthOf(other, heard));

    game.up(0);
    // The release takes some frames to fade, so silence is demanded only after 18 of them.
    game.run(18);
    EXPECT_EQ(test::peakOf(game.record(5)), 0);
    EXPECT_EQ(held(), Notes{});
}

TEST_F(FreePracticeTest, ASlidePlaysEveryKeyThatItReaches) {
    EXPECT_EQ(shown(), std::pair(60, 76));
    // The finger lands off the keys, so every note comes from the slide itself. Returning to the
    // same spot must let the last key go.
    game.down(0, {50, 10});
    for (const auto& key : game.look().keys) {
        game.move(0, key.at);
        game.run(2);
        EXPECT_EQ(held(), Notes{key.note});
    }
    game.move(0, {50, 10});
    game.run();
    EXPECT_EQ(held(), Notes{});
}

TEST_F(FreePracticeTest, FiveFingersSoundFiveNotes) {
    // The fingers land at 100, 480, 860, 1240 and 1620, which is every second white key of the
    // opening range: 60, 64, 67, 71 and 74. Note 62 lies between two of them and serves as the
    // silent comparison.
    for (int finger = 0; finger < 5; ++finger) game.down(finger, {100 + 380.0 * finger, 1000});
    const auto heard = game.record(30);
    EXPECT_EQ(held(), (Notes{60, 64, 67, 71, 74}));
    for (const int note : held()) EXPECT_GT(strengthOf(note, heard), 5 * strengthOf(62, heard)) << note;
}

TEST_F(FreePracticeTest, TheRectangleMovesAlongTheStripAndStopsAtItsEnds) {
    // The rectangle is 353 wide for ten white keys, so 245 to the left is about seven of them, one
    // octave: 60 to 76 becomes 48 to 64.
    game.drag({1011, 100}, {766, 100});
    EXPECT_EQ(shown(), std::pair(48, 64));

    game.tap({1400, 100});
    EXPECT_DOUBLE_EQ(selection().centre().x, 1400);
    game.tap({1810, 100});
    EXPECT_EQ(shown().second, 107);
    game.tap({110, 100});
    // At the end of the strip the rectangle stops with its width of 353 intact; it is not cut off.
    EXPECT_EQ(selection(), (runtime::Rect{100, 25, 353, 177}));
}

TEST_F(FreePracticeTest, ItsEdgesResizeTheRangeDownToOneOctave) {
    // The opening rectangle reaches from 835 to 1188, so these two drags grip its right and left
    // edges.
    game.drag({1188, 100}, {1700, 100});
    game.drag({835, 100}, {300, 100});
    EXPECT_EQ(selection(), (runtime::Rect{300, 25, 1400, 177}));

    // The 1400 pixels are divided by 350, which makes steps of 4. The edge may stop up to one step
    // short of the smallest width, hence the tolerance. The next drag must reach 248 exactly.
    game.drag({300, 100}, {1700, 100}, 350);
    EXPECT_NEAR(selection().width, 248, 4);
    game.drag({1700, 100}, {200, 100});
    EXPECT_DOUBLE_EQ(selection().width, 248);
}

TEST_F(FreePracticeTest, AFingerThatStraysOntoTheKeysLeavesTheRectangleAlone) {
    const runtime::Rect before = selection();
    game.down(0, before.centre());
    game.run();
    game.move(0, {200, 900});
    game.run(10);
    EXPECT_EQ(selection(), before);

    // The shift is measured from where the finger took hold, so coming back 50 to the right of
    // that point moves the rectangle by exactly 50, whatever happened in between.
    game.move(0, before.centre() + Point{50, 0});
    game.run();
    EXPECT_EQ(selection(), before.moved({50, 0}));
}

TEST_F(FreePracticeTest, APickedOrganHoldsItsNote) {
    pickOrgan();
    EXPECT_TRUE(game.shows("Organ"));
    EXPECT_FALSE(game.shows("Piano"));

    game.down(0, a4);
    game.run(600);
    EXPECT_GT(test::peakOf(game.record(5)), 500);
}

TEST_F(FreePracticeTest, TheOpenGridLetsGoOfHeldKeysAndTakesAllTouches) {
    // An organ holds its note for as long as the key is down, so the silence below can come only
    // from the grid letting go and not from the note dying away.
    pickOrgan();
    game.down(1, a4);
    game.run(5);
    game.tap(pickerButton);
    game.run(30);
    EXPECT_EQ(test::peakOf(game.record(5)), 0);
    game.up(1);

    const runtime::Rect before = selection();
    // This point lies on the range strip, where a tap would move the rectangle if the grid did not
    // take it.
    game.tap({300, 100});
    EXPECT_EQ(selection(), before);
    game.tap({960, 1060});
    EXPECT_FALSE(isInstrumentGridOpen());
    EXPECT_EQ(held(), Notes{});
}

TEST_F(FreePracticeTest, TheGridsFarCornerIsItsLastCell) {
    game.tap(pickerButton);
    game.tap({1814, 1025});
    game.run(20);
    EXPECT_FALSE(isInstrumentGridOpen());
    EXPECT_TRUE(game.shows("Percussion"));
}

TEST_F(FreePracticeTest, OnlyAWholeTapOnTheExitLeavesAndThatEndsAllSound) {
    const Point exit = game.objectBox("oExit_ZUB").centre();
    // Neither a press that slides off the button nor one that slides onto it counts; both ends of
    // the touch must be on the exit.
    game.drag(exit, {50, 10});
    game.drag({50, 10}, exit);
    EXPECT_EQ(game.screen(), app::rm_PRACTICE_PIANO);
    EXPECT_TRUE(app::global.backFromGame_ShowAd);

    // The key is still held when the exit is tapped, so its voice has to be ended by leaving the
    // screen.
    game.down(1, a4);
    game.tap(exit);
    game.run(2);
    EXPECT_EQ(game.screen(), app::rm_MENU_LANDSCAPE);
    EXPECT_EQ(game.look().voices, 0);
}

// Long names are made smaller, as far as it takes to leave the same room before their icon as after
// the cell's edge.
TEST(InstrumentGridNames, StayClearOfTheirIconsInEveryLanguage) {
    constexpr double clearance = 20;
    for (int language = 1; language <= app::languageCount; ++language) {
        test::TempFolder data;
        // The settings are written before the game is built so that it starts in the language
        // under test.
        data.write("achievements.ini", "[player1]\nlanguage_new_system=" + std::to_string(language) +
                                           "\nfirstTime=0\n[languages]\ncount_languages=25\n");
        test::Game game{data};
        game.reachMenu();
        game.play("free");
        game.run(2);
        game.tap(pickerButton);
        const InstrumentGrid grid;
        // The names are the last texts over the grid; the keys' names lie behind it.
        std::vector<replay::Look::Text> names = game.look().texts;
        std::erase_if(names, [](const auto& text) { return !InstrumentGrid::cellAt(text.box.centre()); });
        // Taking the last 30 of a shorter span would be undefined, so the count is asserted first.
        ASSERT_GE(names.size(), 30);
        for (const replay::Look::Text& text : std::span(names).last(30)) {
            const double gap = grid.iconBox(*InstrumentGrid::cellAt(text.box.centre())).x - text.box.right();
            // A name shrunk to exactly the clearance must pass despite rounding, hence the small
            // allowance.
            EXPECT_GT(gap, clearance - 1e-6)
                << app::languageFlag(static_cast<app::Language>(language)).name << ": " << text.text;
        }
    }
}

TEST(FreePracticeWindow, OnTheDesktopIsSmallAndLyingAndGivesTheMenuItsSizeBack) {
    test::TempFolder data;
    test::Game game{data, test::Kind::desktop};
    game.reachMenu();
    const runtime::Size menu = game.display.window;
    game.play("free");
    game.run(2);
    EXPECT_EQ(game.display.window, (runtime::Size{640, 360}));
    game.tap(game.objectBox("oExit_ZUB").centre());
    game.run(2);
    ASSERT_EQ(game.screen(), app::rm_MENU_LANDSCAPE);
    EXPECT_EQ(game.display.window, menu);
    // If the menu had the practice size as well, the comparison above would prove nothing.
    EXPECT_NE(menu, (runtime::Size{640, 360}));
}

// The keys are stretched unevenly, and the mark on middle C must not be stretched with them.
TEST_F(FreePracticeTest, TheMiddleCMarkIsRoundWhateverTheRange) {
    expectRound(middleCMarksOnScreen(game.lastFrame()), "at the start");
    game.drag({1188, 100}, {1700, 100});
    game.run(2);
    expectRound(middleCMarksOnScreen(game.lastFrame()), "widened");
    // The right edge is pulled past the left one at 835, so the range ends at its smallest width.
    game.drag({1700, 100}, {200, 100});
    game.run(2);
    expectRound(middleCMarksOnScreen(game.lastFrame()), "narrowed to an octave");
}

TEST(MiddleCMark, IsRoundOnTheGameScreenToo) {
    test::TempFolder data;
    test::FallingGame game(data, "practice", test::FallingGame::BuiltIn{"songs/kids/frere-jacques.mid"});
    game.start();
    game.run(2);
    expectRound(middleCMarksOnScreen(game.lastFrame()), "in the game");
}

}  // namespace
}  // namespace keyboard
