// The tiles game from the song row to the win or the game-over panel.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "app/global.h"
#include "app/logical_screen.h"
#include "app/rooms.h"
#include "portrait/game_over.h"
#include "portrait/global.h"
#include "song/global.h"
#include "song/import/imported_list.h"
#include "support/midi_builder.h"
#include "support/tiles_game.h"

namespace test {
namespace {

constexpr int eighth = 240;
// Eight notes make a song short enough to be played twice, so the game has sixteen tiles, and tile
// 8 begins the second run.
const std::vector<int> tune{60, 62, 64, 65, 67, 69, 71, 72};

std::string eighths() {
    return midiFile({Track().melody(tune, eighth)});
}

// Samples up to 100, of a possible 32767, pass for silence.
bool isAudible(const std::vector<std::int16_t>& samples) {
    return std::ranges::any_of(samples, [](int sample) { return std::abs(sample) > 100; });
}

class Tiles : public testing::Test {
protected:
    // The tap is needed in every round: after a miss the strip stands still until the waiting tile
    // is hit, so without it no further tile would fall.
    static void loseEveryHeart(TilesGame& game) {
        for (int miss = 0; miss < 3; ++miss) {
            waitForTheTileToTap(game);
            game.tapNextTile();
            missByWaiting(game);
        }
    }
    /// Lets the active tile fall past the bottom of the screen, and waits for the miss to be answered.
    static void missByWaiting(TilesGame& game) {
        // The miss is recognised by the drop in hearts, so the count has to be read before the
        // game runs on.
        const int before = game.fullHearts();
        ASSERT_TRUE(game.runUntil([&] { return game.fullHearts() < before; }, 2000));
    }
    static void waitForTheTileToTap(TilesGame& game) {
        // The game offers no tile while the strip is being brought back. A failed ASSERT in these
        // helpers ends the helper and not the test that called it.
        ASSERT_TRUE(game.runUntil([&] { return game.look().tile.has_value(); }, 1000));
    }
    static bool tileWaitsOnTheStartLine(const TilesGame& game) {
        const auto& controller = game.controller();
        // A tile may rest a little off the line, so anything less than 25 away counts as on it.
        return std::abs(controller.activeTile().y - controller.yStart) < 25;
    }

    // The games are locals of the tests and so are gone before this folder is.
    TempFolder data;
};

TEST_F(Tiles, EightEighthsGiveSixteenTilesThatPlayTheTuneTwiceAndWin) {
    TilesGame game(data, eighths());
    const auto& tiles = game.controller().inst;
    ASSERT_EQ(tiles.size(), 16u);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // Five lanes share the width of 1080, which gives 216 each.
        EXPECT_DOUBLE_EQ(tiles[i].width, 216);
        EXPECT_DOUBLE_EQ(tiles[i].height, 540);
        if (i > 0) {
            EXPECT_NE(tiles[i].column, tiles[i - 1].column);
        }
    }
    EXPECT_EQ(game.look().tile, tiles[0].box());
    EXPECT_TRUE(game.shows("0%"));

    // The song sounds through the taps: nothing is heard until the first tile is hit.
    EXPECT_FALSE(isAudible(game.record(30)));
    ASSERT_TRUE(game.tapNextTile());
    EXPECT_TRUE(isAudible(game.record(10)));
    ASSERT_TRUE(game.playToWin());
    EXPECT_EQ(game.fullHearts(), 3);
    EXPECT_EQ(game.stored("medalsEasy_4"), 1);
    EXPECT_FALSE(game.look().tile);

    EXPECT_TRUE(isAudible(game.record(60)));  // the applause
    game.tap({500, 500});
    EXPECT_EQ(game.screen(), app::rm_GAME_PORTRAIT);  // the first two seconds belong to the win
    // These 60 frames and the 60 recorded above make up the two seconds, so the same tap now leads
    // to the menu.
    game.run(60);
    game.tap({500, 500});
    game.run();
    EXPECT_EQ(game.screen(), app::rm_MENU_LANDSCAPE);
}

TEST_F(Tiles, NothingMovesBeforeTheFirstHitAndTheSpeedBarSetsTheSpeed) {
    TilesGame game(data, eighths());
    game.run(100);
    // The strip's offset stays exactly 0 while the game waits for the first hit.
    EXPECT_EQ(song::global.totalAddY, 0);
    EXPECT_DOUBLE_EQ(song::global.speedListen, 0.85);
    EXPECT_TRUE(game.shows("Slow"));

    const runtime::Rect bar = portrait::SpeedBar::bar();
    // The tap lies 5 inside the right edge, so that it still falls on the bar and picks the
    // fastest end.
    game.tap({bar.right() - 5, bar.centre().y});
    EXPECT_DOUBLE_EQ(song::global.speedListen, 1.3);
    EXPECT_TRUE(game.shows("Very fast"));
    // A tap at three tenths of the bar gives back the speed that the game began with.
    game.tap({bar.x + 0.3 * bar.width, bar.centre().y});
    EXPECT_DOUBLE_EQ(song::global.speedListen, 0.85);
    EXPECT_EQ(game.fullHearts(), 3);  // taps before the first hit cost nothing
}

TEST_F(Tiles, PauseHoldsTheStripAndATapOnTheTileGoesOn) {
    TilesGame game(data, eighths());
    game.tapNextTile();
    game.run(5);
    game.tapObject("oPausePortrait");
    // Read once the pause has taken hold; from here the offset must not change at all, so it is
    // compared exactly.
    const double pausedAt = song::global.totalAddY;
    game.run(30);
    EXPECT_EQ(song::global.totalAddY, pausedAt);
    EXPECT_TRUE(game.controller().isGamePaused);

    // The tap on the waiting tile both ends the pause and counts as a proper hit, so no heart is
    // lost.
    game.tapNextTile();
    game.run(3);
    EXPECT_GT(song::global.totalAddY, pausedAt);
    EXPECT_EQ(game.fullHearts(), 3);
}

TEST_F(Tiles, LeavingTheAppPausesTheGame) {
    TilesGame game(data, eighths());
    game.tapNextTile();
    game.run(5);
    game.leave();
    game.run(30);
    game.comeBack();
    game.run(5);
    // The offset is read after the return, so the test shows that coming back does not set the
    // strip going by itself; that takes a tap.
    const double pausedAt = song::global.totalAddY;
    game.run(30);
    EXPECT_EQ(song::global.totalAddY, pausedAt);
    game.tapNextTile();
    game.run(3);
    EXPECT_GT(song::global.totalAddY, pausedAt);
}

TEST_F(Tiles, AMissCostsAHeartAndBringsTheTileBackToTheStartLine) {
    TilesGame game(data, eighths());
    game.tapNextTile();
    missByWaiting(game);
    EXPECT_EQ(game.fullHearts(), 2);
    waitForTheTileToTap(game);
    EXPECT_TRUE(tileWaitsOnTheStartLine(game));
    // The strip has come to rest here, and the 60 frames that follow must not move it.
    const double broughtBack = song::global.totalAddY;
    game.run(60);
    EXPECT_EQ(song::global.totalAddY, broughtBack);
    // Tile 0 was hit and tile 1 missed, and a missed tile stays the one to play.
    EXPECT_EQ(game.controller().currently_active, 1);
    // The song can still be won after a miss, and the win does not give the heart back.
    ASSERT_TRUE(game.playToWin());
    EXPECT_EQ(game.fullHearts(), 2);
}

TEST_F(Tiles, ATapOnAnEmptyLaneAboveTheStartLineIsBroughtDownAndEnds) {
    TilesGame game(data, eighths());
    game.tapNextTile();
    game.run(2);
    // The case needs the due tile to be still above the start line; y grows downwards, so above
    // means smaller.
    ASSERT_LT(game.controller().activeTile().y, game.controller().yStart);
    // A tap on the tile in the same frame comes too late: the miss has ended that frame's input.
    game.down(1, game.look().tile->centre());
    // A second finger taps the empty lane while the first is already down on the tile, and the
    // miss is dealt with first.
    game.tapBeside();
    game.up(1);
    EXPECT_EQ(game.fullHearts(), 2);
    EXPECT_TRUE(game.has("oWrongNote"));
    // Had the tap on the tile counted, tile 2 would be due by now.
    EXPECT_EQ(game.controller().currently_active, 1);
    waitForTheTileToTap(game);
    EXPECT_TRUE(tileWaitsOnTheStartLine(game));
    // The mark of the wrong tap lasts until the strip is back in place.
    EXPECT_FALSE(game.has("oWrongNote"));
}

TEST_F(Tiles, TheThirdMissBringsThePanelWhoseChoicesWaitBeforeTheyAnswer) {
    TilesGame game(data, eighths());
    loseEveryHeart(game);
    EXPECT_EQ(game.fullHearts(), 0);
    ASSERT_TRUE(game.runUntil([&] { return game.has("oBackContinue"); }, 200));
    EXPECT_TRUE(game.has("oSad"));
    // The panel has only just come, so this tap must do nothing; otherwise the game would be in
    // the menu already.
    game.tapText("Enough...");
    EXPECT_EQ(game.screen(), app::rm_GAME_PORTRAIT);
    // Long enough for the choices to begin answering.
    game.run(160);
    // A new try stays in the same room but starts over, with the first tile due and the hearts
    // full.
    game.tapText("Try again!");
    game.run();
    EXPECT_EQ(game.screen(), app::rm_GAME_PORTRAIT);
    EXPECT_EQ(game.fullHearts(), 3);
    EXPECT_EQ(game.controller().currently_active, 0);
    EXPECT_FALSE(game.has("buttonFailed"));
}

TEST_F(Tiles, TheGameOverPanelStaysInTheMiddleOfAScreenThatChangesShape) {
    TilesGame game(data, eighths());
    // Sizes are given lying, so 1500 by 600 makes an upright screen of 1080 by 2700, and 800 by
    // 600 below makes one of 1080 by 1440.
    game.display.lyingPixels = {1500, 600};
    runtime::screens().restartScreen();
    game.run(3);
    loseEveryHeart(game);
    ASSERT_TRUE(game.runUntil([&] { return game.has("oBackContinue"); }, 200));
    // The shape changes while the panel is open, so choices placed for a height of 2700 have to
    // move to fit into 1440.
    game.display.lyingPixels = {800, 600};
    game.run(2);
    const runtime::Rect screen = runtime::Rect::ofSize(app::logicalScreen());
    for (const char* choice : {"Enough...", "Try again!"}) {
        const runtime::Rect box = game.textBox(choice);
        // Two opposite corners inside the screen put the whole box inside.
        EXPECT_TRUE(screen.contains(box.topLeft()) && screen.contains({box.right(), box.bottom()})) << choice;
        EXPECT_NEAR(box.centre().y, screen.height / 2, 50) << choice;
    }
}

TEST_F(Tiles, EnoughLeadsToTheMenu) {
    TilesGame game(data, eighths());
    loseEveryHeart(game);
    ASSERT_TRUE(game.runUntil([&] { return game.has("oBackContinue"); }, 200));
    game.run(160);
    game.tapText("Enough...");
    game.run();
    EXPECT_EQ(game.screen(), app::rm_MENU_LANDSCAPE);
    // The game has to clear this on its way out, as the menu is a lying screen.
    EXPECT_FALSE(app::global.portrait);
}

TEST_F(Tiles, AWatchedVideoContinuesWithEveryHeartFull) {
    TilesGame game(data, eighths());
    loseEveryHeart(game);
    ASSERT_TRUE(game.runUntil([&] { return game.shows("Continue"); }, 200));
    game.tapText("Continue");
    game.run();
    EXPECT_TRUE(game.shows("Watch a short video to continue?"));
    game.tapText("Yes");
    ASSERT_TRUE(game.runUntil([&] { return game.has("oFullScreenAd"); }, 10));
    // The video must have opened before its end is awaited, since the condition also holds while
    // there is none.
    ASSERT_TRUE(game.runUntil([&] { return !game.has("oFullScreenAd"); }, 3000));
    waitForTheTileToTap(game);
    EXPECT_EQ(game.fullHearts(), 3);
    EXPECT_FALSE(game.has("buttonFailed"));
    EXPECT_FALSE(game.has("oBackContinue"));
    // A continue takes up the song where it was lost, with the due tile on the start line, and
    // does not begin it anew.
    EXPECT_TRUE(tileWaitsOnTheStartLine(game));
    ASSERT_TRUE(game.playToWin());
}

TEST_F(Tiles, ADeclinedVideoLeadsToTheMenuWithAnInterstitialDue) {
    TilesGame game(data, eighths());
    loseEveryHeart(game);
    ASSERT_TRUE(game.runUntil([&] { return game.shows("Continue"); }, 200));
    game.tapText("Continue");
    game.run();
    // A tap beside the answers neither closes the question nor counts as a no.
    game.tap({100, 100});  // the question waits for an answer
    ASSERT_TRUE(game.shows("Watch a short video to continue?"));
    game.tapText("No");
    game.run();
    EXPECT_EQ(game.screen(), app::rm_MENU_LANDSCAPE);
    EXPECT_TRUE(app::global.backFromGame_ShowAd);
}

TEST_F(Tiles, WithoutAdsTheContinueRevivesAtOnce) {
    TilesGame game(data, eighths());
    // The pointer owns nothing: its deleter switches the ads on again when the test ends, even
    // through a failed ASSERT. The flag is global and would otherwise stay off for the tests that
    // follow.
    const std::unique_ptr<bool, void (*)(bool*)> adsBack(&app::global.containAds,
                                                         [](bool* ads) { *ads = true; });
    app::global.containAds = false;
    loseEveryHeart(game);
    ASSERT_TRUE(game.runUntil([&] { return game.shows("Continue"); }, 200));
    // No question and no video come between this tap and the full hearts.
    game.tapText("Continue");
    game.run(2);
    EXPECT_EQ(game.fullHearts(), 3);
    EXPECT_FALSE(game.has("oBackContinue"));
}

TEST_F(Tiles, ASongThatTakesNoTimeIsWonWithOneTap) {
    // Both notes start and end at tick 0, so the tiles have no height and the strip has no way to
    // go.
    TilesGame game(data, midiFile({Track().note(0, 60, 0).note(0, 64, 0)}));
    const auto& tiles = game.controller().inst;
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[1].height, 0);
    EXPECT_TRUE(game.shows("0%"));
    ASSERT_TRUE(game.tapNextTile());
    EXPECT_TRUE(game.has("oYouWin"));
    // Progress over a song without length is shown as 0%, before the win and after it.
    EXPECT_TRUE(game.shows("0%"));
}

TEST_F(Tiles, TheSecondRunOfASongPlayedTwiceStartsAtTheFirstTempo) {
    // The tempo drops from 120 to 60 after four of the eight notes, so the first run ends at
    // another tempo than it began with.
    TilesGame game(data, midiFile({Track().tempo(0, 120).tempo(4 * eighth, 60).melody(tune, eighth)}));
    const int half = static_cast<int>(game.controller().inst.size()) / 2;
    ASSERT_TRUE(game.runUntil(
        [&] {
            // Hits each tile as it comes up and otherwise lets a frame pass. Once the second run's
            // first tile is due the tapping stops, so that the tempo can be looked at before that
            // tile is hit.
            if (game.controller().currently_active < half && !game.tapNextTile()) game.run();
            return game.controller().currently_active == half;
        },
        3000));
    // The slow tempo still holds while the tile waits; hitting it brings back the song's first
    // speed.
    EXPECT_DOUBLE_EQ(song::global.tempoFactor, 60);
    ASSERT_TRUE(game.runUntil([&] { return game.tapNextTile(); }));
    EXPECT_DOUBLE_EQ(song::global.songSpeed, game.controller().songSpeed_first);
}

// A window may be given another shape while the game runs, and the game takes it as the menu does: the
// whole window, with the start line at its share of the height. Lying sizes, as the phone reports them.
TEST_F(Tiles, TheGameFollowsTheScreenWhenItChangesShape) {
    struct Shape {
        runtime::Size from, to;
        bool started;
    };
    // The cases grow and shrink the height, with the strip waiting and with it moving.
    for (const Shape& shape : {Shape{{800, 600}, {1500, 600}, false}, Shape{{1920, 1080}, {1500, 600}, true},
                               Shape{{1500, 600}, {800, 600}, false}, Shape{{800, 600}, {2400, 1080}, true},
                               Shape{{1920, 1080}, {1200, 900}, true}}) {
        TempFolder folder;
        TilesGame game(folder, eighths());
        game.display.lyingPixels = shape.from;
        runtime::screens().restartScreen();  // started at that shape
        game.run(3);
        // The start line's share of the height is taken before the change, as the line has to keep
        // this share on the new screen.
        const double share = game.controller().yStart / app::global.hh;
        if (shape.started) {
            ASSERT_TRUE(game.tapNextTile());
            game.run(5);
        }
        // Where the tile to tap stands against the start line, but for the strip's own motion.
        const auto aboveTheLine = [&] {
            // A moving tile's y grows along with totalAddY, so adding that offset cancels the
            // motion: however far the strip ran between two calls, the result stays the same.
            return game.controller().yStart - game.controller().activeTile().y + song::global.totalAddY;
        };
        const double before = aboveTheLine();

        game.display.lyingPixels = shape.to;
        game.run(2);
        // The width stays 1080 and the height follows the shape: 1500 by 600 gives 2700, and 1200
        // by 900 gives 1440.
        const runtime::Size expected{1080, 1080 * shape.to.width / shape.to.height};
        const std::string where = std::to_string(shape.from.width) + " to " + std::to_string(shape.to.width);
        EXPECT_EQ(app::global.ww, expected.width) << where;
        EXPECT_EQ(app::global.hh, expected.height) << where;
        // Surface, camera and port have to agree with the logical height, or the picture would be
        // stretched or cut.
        EXPECT_EQ(runtime::stage().surface.height, expected.height) << where;
        EXPECT_EQ(runtime::stage().views[0].camera.height, expected.height) << where;
        EXPECT_EQ(runtime::stage().views[0].port.height, expected.height) << where;
        EXPECT_NEAR(game.controller().yStart / app::global.hh, share, 1e-9) << where;
        EXPECT_NEAR(aboveTheLine(), before, 1e-6) << where;
    }
}

TEST_F(Tiles, OnTheDesktopTheGamePlaysItselfAfterTheFirstHit) {
    TilesGame game(data, eighths(), Kind::desktop);
    // The one tap that the test makes; the remaining tiles are hit without it.
    game.tapNextTile();
    EXPECT_TRUE(game.runUntil([&] { return game.has("oYouWin"); }, 3000));
}

TEST_F(Tiles, TurningThePhoneOnItsSideBeforeTheFirstHitStartsAgain) {
    TilesGame game(data, eighths());
    // A restart shows as a later creation time of the controller.
    const double firstStart = game.controller().time_create;
    game.display.turn(true);
    game.run(100);
    // The restart comes with this call and not with turn(true), which by itself leaves the game as
    // it is.
    game.display.turn(false);
    game.run(2);
    const double secondStart = game.controller().time_create;
    EXPECT_GT(secondStart, firstStart);
    EXPECT_EQ(game.look().size, (runtime::Size{1080, 1920}));

    game.display.turn(true);  // too soon after the last time
    game.run();
    game.display.turn(false);
    game.run(2);
    EXPECT_EQ(game.controller().time_create, secondStart);

    game.display.turn(true);
    game.run(100);
    // Enough time has passed for another restart, but the first hit has been made, and from then
    // on a turn must not throw the song away.
    game.tapNextTile();
    game.display.turn(false);
    game.run(2);
    EXPECT_EQ(game.controller().time_create, secondStart);
}

TEST_F(Tiles, OnlyAPhoneHeldOnItsSideCountsAsTurned) {
    TilesGame game(data, eighths());
    const double start = game.controller().time_create;
    game.display.turn(true);
    game.run(100);
    // Lying flat, face up or down, or leaning halfway is no turn.
    for (const runtime::Tilt pose : {runtime::Tilt{0, 0, 1}, runtime::Tilt{0, 0.1, -0.95},
                                     runtime::Tilt{0, 0.6, 0.3}, runtime::Tilt{0.9, 0.2, 0.5}}) {
        game.display.held = pose;
        game.run(2);
        EXPECT_EQ(game.controller().time_create, start) << pose.y << " " << pose.z;
    }
    // Here x is large and z small enough, so this pose counts as the phone on its side. It also
    // shows that a restart was possible all along.
    game.display.held = {0.95, 0.25, 0.3};
    game.run(2);
    EXPECT_GT(game.controller().time_create, start);
}

TEST_F(Tiles, TheGameTakesItsCompanionsAlongWhenItGoes) {
    TilesGame game(data, eighths());
    game.tapNextTile();
    game.tap({540, 100});  // a miss on an empty lane
    game.run(2);
    ASSERT_TRUE(game.has("oPausePortrait") && game.has("oProgress") && game.has("oWrongNote"));
    // Destroying the controller alone must be enough; the test touches none of its companions.
    game.controller().destroy();
    game.run(2);
    for (const char* name : {"oGame_Portrait", "oPausePortrait", "oProgress", "oWrongNote"})
        EXPECT_FALSE(game.has(name)) << name;
}

/// A companion that, as it goes, leaves others behind it: as a panel may that opens the next.
class Leaver : public runtime::Object {
public:
    Leaver(portrait::oGame_Portrait& game, int left) : Object("Leaver"), game_(game), left_(left) {}
    void cleanUp() override {
        // The new ones are made with 0 left, so they leave nothing behind and the chain ends after
        // one step. They join the game's companions while the game is already going.
        for (int i = 0; i < left_; ++i) game_.companion<Leaver>(0, 0);
    }

private:
    // Used during cleanUp, so the game has to outlive its companions' farewell.
    portrait::oGame_Portrait& game_;
    int left_;
};

TEST_F(Tiles, CompanionsThatComeAndGoWhileTheGameGoesAreTakenAlongToo) {
    TilesGame game(data, eighths());
    // One that leaves three, followed by three that leave none: the companions change while the
    // game is clearing them, and seven in all have to be gone at the end.
    game.controller().companion<Leaver>(0, 3);
    for (int i = 0; i < 3; ++i) game.controller().companion<Leaver>(0, 0);
    game.controller().destroy();
    game.run(2);
    for (const char* name : {"oPausePortrait", "oProgress", "Leaver"}) EXPECT_FALSE(game.has(name)) << name;
}

TEST_F(Tiles, TheBombsLookPutsBombsInTheLanesAndForgivesTapsBesideThem) {
    TilesGame game(data, eighths());
    portrait::global.isToCircle = true;
    // The tiles were laid out when the game was made, so the new look needs them laid out again.
    game.controller().layOutTiles();
    const portrait::ob& first = game.controller().inst[0];
    // The bomb is narrower than its lane but stays centred in it.
    EXPECT_EQ(first.box().centre().x, first.x + first.width / 2);
    EXPECT_LT(first.box().width, first.width);

    game.tapNextTile();
    game.run(3);
    game.tapBeside();
    // In the usual look this tap would cost a heart.
    EXPECT_EQ(game.fullHearts(), 3);
    EXPECT_GT(game.controller().inst[0].prizeAlpha, 0);
    ASSERT_TRUE(game.playToWin());
}

TEST_F(Tiles, ASongWithoutNotesToPlaySaysSoOnceAndShowsTheMenu) {
    // The import refuses such a song, but an older list may hold one.
    Track drums;
    // Channel 10 holds drums, which make no tiles.
    drums.melody({36, 38, 36, 38}, eighth, 10);
    const std::string path = song::importedSongPath(0);
    // The file and its list entry are written by hand, which goes round the import and its
    // refusal.
    data.write(path, midiFile({drums}));
    data.write("userMidiSongs.save", R"([{"fileName":")" + path + R"(","songName":"Drums"}])");
    TilesGame game(data, TilesGame::BuiltIn{path});
    game.run(5);
    EXPECT_EQ(game.screen(), app::rm_MENU_LANDSCAPE);
    // Five frames have passed, and still the message must have been put up just once.
    ASSERT_EQ(game.dialogs.unanswered.size(), 1u);
    EXPECT_EQ(game.dialogs.unanswered.front().text, "Can't play this midi file, it looks like its empty.");
}

}  // namespace
}  // namespace test
