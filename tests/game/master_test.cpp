// The master level: the countdown, the judging of rhythm, the failure and the score.
#include "app/storage/settings.h"
#include "game/controls/progress_bar.h"
#include "game/game_fixture.h"
#include "game/score/result.h"

namespace test {
namespace {

class Master : public GameTest {
protected:
    static void runToLine(FallingGame& game, int tile) {
        ASSERT_TRUE(game.runUntil([&] { return game.scene().strip[tile].y() >= 950; }));
    }
    static bool hasFailed(const FallingGame& game) { return game.has("o_message_general"); }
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
