// The master level: the countdown, the judging of rhythm, the failure and the score.
#include <fmt/format.h>

#include <stdexcept>

#include "app/storage/settings.h"
#include "game/controls/progress_bar.h"
#include "game/game_fixture.h"
#include "game/score/result.h"
#include "song/import/imported_list.h"

namespace test {
namespace {

class Master : public GameTest {
protected:
    static void runToLine(FallingGame& game, int tile) {
        ASSERT_TRUE(game.runUntil([&] { return game.scene().strip[tile].y() >= 950; }));
    }
    static bool hasFailed(const FallingGame& game) { return game.has("o_message_general"); }

    /// Where the speed slider's handle stands, as the percentage that its place on the track stands for.
    static double speedAtHandle(const FallingGame& game) {
        constexpr runtime::Rect track{560, 290, 800, 20};
        constexpr double fullSpeed = 150;
        for (const runtime::Command& command : game.lastFrame().gui) {
            const auto* box = std::get_if<runtime::BoxCommand>(&command.what);
            if (box && box->box.width == 30 && box->box.height == 60)
                return (box->box.centre().x - track.x) / track.width * fullSpeed;
        }
        throw std::runtime_error("no handle on the speed slider");
    }
    /// The speed at which the strip moves, in percent.
    static double speedOfStrip() { return 100 * song::global.acceleration * song::global.speedListen; }
};

TEST(Tally, JudgesAPressByItsDistanceFromTheLine) {
    using enum game::Rhythm;
    const std::pair<double, game::Rhythm> presses[] = {
        {909, rhythmFarAway},  {910, rhythmNotAccurate}, {939, rhythmNotAccurate}, {940, rhythmAccurate},
        {970, rhythmAccurate}, {971, rhythmNotAccurate}, {1001, rhythmFarAway}};
    game::Tally tally;
    song::global.totalAddY = 0;
    for (const auto& [y, rhythm] : presses) {
        game::Tile tile{.yOriginal = y};
        EXPECT_EQ(tally.checkyAccuracy_zub(tile), rhythm) << y;
    }
    EXPECT_EQ(tally.gamePoints, 5);

    EXPECT_EQ(game::Result(tally, 7).finalAddCoins(), 4);
    EXPECT_EQ(game::Result(tally, 10).finalPercentage(), 43);
    EXPECT_EQ(game::Result(tally, 10).finalAddCoins(), 1);
}

TEST_F(Master, APerfectGameIsCountedInScoredAndPaid) {
    FallingGame game(data, "master", scale());
    game.start();
    for (const char* digit : {"3", "2", "1"}) {
        EXPECT_TRUE(game.shows(digit));
        EXPECT_EQ(position(), 0);
        game.run(60);
    }
    for (int tile = 0; tile < 8; ++tile) {
        runToLine(game, tile);
        game.down(1, game.placeOfKey(scaleNotes[tile]));  // a second finger on the key must not count again
        game.tapKey(scaleNotes[tile]);
        game.up(1);
    }
    EXPECT_TRUE(game.shows("008"));

    ASSERT_TRUE(game.runUntil([&] { return game.has("oScore"); }));
    game.run(180);
    for (const char* text : {"8 points", "100%", "33%", "66%", "New record!", "4 x"}) {
        EXPECT_TRUE(game.shows(text)) << text;
    }
    EXPECT_EQ(game.stored("Points Achieved"), 8);
    EXPECT_EQ(game.stored("Percentage Achieved"), 66);

    game.tapText("4 x");
    game.tapText("4 x");
    EXPECT_EQ(app::Settings{}.number(app::playerSection, "score"), 54);
    EXPECT_TRUE(game.runUntil([&] { return game.screen() == app::rm_MENU_LANDSCAPE; }, 121));
}

TEST_F(Master, ATileScoresOnceThoughAJumpBackBringsItToTheLineAgain) {
    FallingGame game(data, "master", scale());
    game.start();
    for (int round = 0; round < 2; ++round) {
        runToLine(game, 0);
        game.tapKey(scaleNotes[0]);
        runtime::find<game::oProgress_ZUB>()->requestJump(0);
        game.run();
    }
    EXPECT_EQ(game.scene().tally.hitsAccurate, 2);
    EXPECT_EQ(game.scene().tally.gamePoints, 1);
}

TEST_F(Master, UnpressedNotesAreSilentAndTheFifthOffersASlowerTry) {
    FallingGame game(data, "master", scale());
    game.start();
    runToLine(game, 0);
    EXPECT_FALSE(isAudible(game.record(200)));
    ASSERT_TRUE(game.runUntil([&] { return hasFailed(game); }));
    EXPECT_EQ(game.scene().strip.last_finished_note, 4);

    game.tapText("Try it slower");
    game.run();
    EXPECT_TRUE(game.has("oStartGame_ZUB"));
    EXPECT_TRUE(game.shows("64%"));
}

TEST_F(Master, EachSlowerTryStartsAFifthBelowTheSpeedThatFailedAndItsHandleShowsIt) {
    const struct {
        double chosen;
        std::vector<int> tries;  ///< as shown after each failure in a row, the speed left as it came
    } cases[] = {{80, {64, 51, 41}},
                 {46, {37, 29, 24}},
                 {27, {22, 17, 15}},  // never below the slider's slowest
                 {150, {120, 96, 77}},
                 {15, {15}}};
    FallingGame game(data, "master", scale());
    for (const auto& [chosen, tries] : cases) {
        SCOPED_TRACE(chosen);
        ASSERT_TRUE(game.shows("80%"));
        game.tap({560 + chosen / 150 * 800, 300});
        ASSERT_TRUE(game.shows(fmt::format("{}%", chosen)));
        for (const int shown : tries) {
            game.start();
            ASSERT_TRUE(game.runUntil([&] { return hasFailed(game); }, 20000));
            game.tapText("Try it slower");
            game.run();
            EXPECT_TRUE(game.shows(fmt::format("{}%", shown))) << shown;
            EXPECT_NEAR(speedAtHandle(game), speedOfStrip(), 1e-9);
            EXPECT_NEAR(speedOfStrip(), shown, 0.5);
        }

        // The restart button keeps the slower speed, as the restarted game keeps its speed factor until a
        // song is chosen anew.
        game.tapObject("oRestart");
        game.tapText("Restart");
        game.run();
        EXPECT_TRUE(game.shows(fmt::format("{}%", tries.back())));
        game.tapObject("oExit_ZUB");
        game.run(2);
        game.play("master", song::importedSongPath(0));
        game.run(2);
    }

    // What counts is the speed at the failure, not the speed at the start.
    game.start();
    game.run(200);
    game.tapText("-");
    game.tapText("-");
    ASSERT_TRUE(game.runUntil([&] { return hasFailed(game); }, 20000));
    game.tapText("Try it slower");
    game.run();
    EXPECT_TRUE(game.shows("56%"));
}

TEST_F(Master, APressForgivesTheMissesBeforeItAndAMissedChordCountsOnce) {
    FallingGame game(data, "master",
                     midiFile({Track().note(0, 55, 100).note(0, 57, 100).melody(scaleNotes, quarter)}));
    game.start();
    runToLine(game, 6);
    game.tapKey(67);
    EXPECT_TRUE(game.runUntil([&] { return game.has("oScore"); }));
    EXPECT_FALSE(hasFailed(game));
}

TEST_F(Master, AFailureOnTheLastNoteGetsNoScoreScreen) {
    FallingGame game(data, "master", midiFile({Track().melody({60, 62, 64, 65, 67}, quarter)}));
    game.start();
    game.run(1200);
    EXPECT_TRUE(hasFailed(game));
    EXPECT_FALSE(game.has("oScore"));
}

}  // namespace
}  // namespace test
