// The master level: the countdown, the judging of rhythm, the failure and the score.
#include <fmt/format.h>

#include <array>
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

    /// The share of the speed slider's track at which its handle stands.
    static double handle(const FallingGame& game) {
        for (const runtime::Command& command : game.lastFrame().gui) {
            const auto* box = std::get_if<runtime::BoxCommand>(&command.what);
            if (box && box->box.width == 30 && box->box.height == 60)
                return (box->box.centre().x - track.x) / track.width;
        }
        throw std::runtime_error("no handle on the speed slider");
    }
    static void tapTrack(FallingGame& game, double share) {
        game.tap({track.x + share * track.width, track.centre().y});
    }
    /// The one percentage drawn: the slider's, or the one between the buttons.
    static long shownPercentage(const FallingGame& game) {
        std::vector<long> shown;
        for (const runtime::Command& command : game.lastFrame().gui) {
            const auto* text = std::get_if<runtime::TextCommand>(&command.what);
            if (!text || text->options.outlineCopy || !text->text.ends_with('%')) continue;
            shown.push_back(std::stol(text->text));
        }
        if (shown.size() != 1) throw std::runtime_error(fmt::format("{} percentages drawn", shown.size()));
        return shown.front();
    }
    /// The speed at which the strip moves, in percent.
    static double speedOfStrip() { return 100 * song::global.acceleration * song::global.speedListen; }

    /// Sets the slider before the start, unless the share is the one at which every game starts, and lets
    /// five notes pass; then takes the slower try.
    void failAndTrySlower(FallingGame& game, double share) {
        if (share != startShare) tapTrack(game, share);
        game.start();
        ASSERT_TRUE(game.runUntil([&] { return game.scene().state.isGameStarted; }));
        speedAtFailure_ = speedOfStrip();
        ASSERT_TRUE(game.runUntil([&] { return hasFailed(game); }, 20000));
        game.tapText("Try it slower");
        game.run();
    }
    /// The slider's handle stands where the percentage beside it stands on its track: taps at its two ends
    /// give what they stand for, a tap at the handle's place gives the speed back. The ends as percentages.
    static std::pair<long, long> expectSliderAgrees(FallingGame& game) {
        const double at = handle(game);
        const double speed = speedOfStrip();
        EXPECT_EQ(shownPercentage(game), std::lround(speed));
        game.tap({track.right() + 20, track.centre().y});
        const double fastest = speedOfStrip();
        EXPECT_NEAR(at * fastest, speed, 1e-9);
        const long fastestShown = shownPercentage(game);
        game.tap({track.x - 20, track.centre().y});
        EXPECT_NEAR(speedOfStrip(), 0.1 * fastest, 1e-9);
        const long slowestShown = shownPercentage(game);
        tapTrack(game, at);
        EXPECT_NEAR(speedOfStrip(), speed, 1e-9);
        return {slowestShown, fastestShown};
    }

    /// Eight notes four seconds apart: a failure takes five of them, and the song lasts long after it.
    static std::string sparseTune() {
        Track track;
        for (int note = 0; note < 8; ++note) track.note(note * 8 * quarter, scaleNotes[note], quarter);
        return midiFile({track});
    }

    static constexpr runtime::Rect track{560, 290, 800, 20};
    /// Where the handle stands at the start of every game.
    static constexpr double startShare = 0.8 / 1.5;
    double speedAtFailure_ = 0;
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

TEST_F(Master, ASlowerTryTakesAFifthOffTheSpeedFactorUnlessThatComesOutNoSlowerThanTheSpeedThatFailed) {
    struct Try {
        double chosen;  ///< the percentage set on the slider before the failure; 0 leaves it as the try came
        int shown;      ///< the percentage of the next try
        int slowest, fastest;  ///< what the slider's ends then stand for
    };
    const std::vector<std::vector<Try>> cases{
        // The speed factor falls by a fifth, and the slider stands for that share of 15 % to 150 %.
        {{150, 64, 12, 120}},
        {{100, 64, 12, 120}},
        {{66, 64, 12, 120}},
        {{80, 64, 12, 120}, {0, 51, 10, 96}, {0, 41, 8, 77}},
        // A fifth off the factor would come out faster: the try starts a fifth below the speed that failed,
        // and the slider stands for 15 % to 150 % of the song's speed.
        {{63, 50, 15, 150}},
        {{46, 37, 15, 150}, {0, 29, 6, 55}, {0, 24, 4, 44}},
        {{27, 22, 15, 150}, {0, 17, 3, 32}, {0, 14, 3, 26}},
        {{15, 15, 15, 150}},
        // Below the slider's slowest the try keeps the slider, and starts no faster than it failed.
        {{150, 64, 12, 120}, {12, 12, 12, 120}, {0, 10, 2, 18}},
        {{150, 64, 12, 120}, {14, 12, 12, 120}},
    };
    for (const Kind kind : {Kind::phone, Kind::desktop}) {
        const TempFolder folder;
        FallingGame game(folder, "master", sparseTune(), kind);
        for (const std::vector<Try>& tries : cases) {
            SCOPED_TRACE(testing::Message() << (kind == Kind::phone ? "phone" : "desktop") << ", first at "
                                            << tries.front().chosen);
            ASSERT_EQ(shownPercentage(game), 80);
            double fastest = 150;
            for (const Try& next : tries) {
                SCOPED_TRACE(next.shown);
                failAndTrySlower(game, next.chosen == 0 ? startShare : next.chosen / fastest);
                EXPECT_EQ(shownPercentage(game), next.shown);
                EXPECT_NEAR(speedOfStrip(), next.shown, 0.5);
                EXPECT_LT(speedOfStrip(), speedAtFailure_);
                EXPECT_EQ(expectSliderAgrees(game), (std::pair<long, long>{next.slowest, next.fastest}));
                fastest = speedOfStrip() / handle(game);
            }

            // The restart button keeps the slower speed, as the restarted game keeps its speed factor until
            // a song is chosen anew.
            game.tapObject("oRestart");
            game.tapText("Restart");
            game.run();
            EXPECT_EQ(shownPercentage(game), tries.back().shown);
            game.tapObject("oExit_ZUB");
            game.run(2);
            game.play("master", song::importedSongPath(0));
            game.run(2);
        }

        // What counts is the speed at the failure, not the speed at the start: six taps on "-" bring 80 %
        // to 50 %, and a fifth off the speed factor would give 64 %.
        game.start();
        ASSERT_TRUE(game.runUntil([&] { return game.scene().state.isGameStarted; }));
        for (int tap = 0; tap < 6; ++tap) game.tapText("-");
        ASSERT_TRUE(game.runUntil([&] { return hasFailed(game); }, 20000));
        game.tapText("Try it slower");
        game.run();
        EXPECT_EQ(shownPercentage(game), 40);
    }
}

// The buttons step by a thirtieth of the slider's track, and the desktop's arrow keys by 40 points of its
// 150, each within the slider's ends; the percentage, the handle and the speed of the strip agree throughout.
TEST_F(Master, TheButtonsAndTheArrowKeysStepWithinTheSlidersRangeBeforeAndAfterASlowerTry) {
    struct Regime {
        const char* name;
        std::vector<double> failures;  ///< the shares of the track at which the player fails, in turn
        double fastest;                ///< the speed at the track's right end
    };
    constexpr double asItCame = startShare;
    const Regime regimes[] = {{"a new song", {}, 150},
                              {"a try after a failure at 150 %", {1}, 120},
                              {"a try after a failure at 46 %", {46.0 / 150}, 150},
                              {"a second try", {46.0 / 150, asItCame}, 55.2}};
    enum class Action { minus, plus, up, down };
    constexpr std::array names{"\"-\"", "\"+\"", "Up", "Down"};
    constexpr double buttonStep = 1.0 / 30;
    constexpr double arrowStep = 0.4 / 1.5;
    for (const Kind kind : {Kind::phone, Kind::desktop}) {
        const bool isDesktop = kind == Kind::desktop;
        for (const Regime& regime : regimes) {
            SCOPED_TRACE(testing::Message() << (isDesktop ? "desktop, " : "phone, ") << regime.name);
            const TempFolder folder;
            FallingGame game(folder, "master", sparseTune(), kind);
            for (const double share : regime.failures) failAndTrySlower(game, share);
            game.start();
            ASSERT_TRUE(game.runUntil([&] { return game.scene().state.isGameStarted; }));
            game.openOptions();
            for (int step = 0; step <= 27; ++step) {
                const double from = 0.1 + step * buttonStep;
                for (const Action action : {Action::minus, Action::plus, Action::up, Action::down}) {
                    SCOPED_TRACE(fmt::format("{} from {:.4g} %", names[static_cast<int>(action)],
                                             from * regime.fastest));
                    tapTrack(game, from);
                    EXPECT_NEAR(speedOfStrip(), from * regime.fastest, 1e-9);
                    game.tapPause();
                    double to = from;
                    switch (action) {
                        case Action::minus:
                            game.tapText("-");
                            to = std::max(from - buttonStep, 0.1);
                            break;
                        case Action::plus:
                            game.tapText("+");
                            to = std::min(from + buttonStep, 1.0);
                            break;
                        case Action::up:
                            game.key(runtime::Key::Up);
                            game.run();
                            if (isDesktop) to = std::min(from + arrowStep, 1.0);
                            break;
                        case Action::down:
                            game.key(runtime::Key::Down);
                            game.run();
                            if (isDesktop) to = std::max(from - arrowStep, 0.1);
                            break;
                    }
                    EXPECT_NEAR(speedOfStrip(), to * regime.fastest, 1e-9);
                    EXPECT_EQ(shownPercentage(game), std::lround(speedOfStrip()));
                    game.openOptions();
                    EXPECT_NEAR(handle(game), to, 1e-9);
                    EXPECT_EQ(shownPercentage(game), std::lround(speedOfStrip()));
                }
            }
            EXPECT_FALSE(hasFailed(game));
        }
    }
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
