// Sheet mode: the falling-note game with the song as notation above the keyboard.
#include "game/game_fixture.h"
#include "game/sheet_set_up.h"

namespace test {
namespace {

class SheetMode : public GameTest {
protected:
    /// Four measures of quarters in one hand.
    static std::string melody() {
        std::vector<int> notes;
        for (int bar = 0; bar < 4; ++bar)
            notes.insert(notes.end(), scaleNotes.begin(), scaleNotes.begin() + 4);
        return midiFile({Track().melody(notes, quarter)});
    }

    /// How strongly the key's name is written on it, or nothing when it is not.
    static std::optional<double> nameOnKey(const FallingGame& game, int note, const std::string& name) {
        // A text counts only when its centre lies in the key's box, so the same name drawn
        // elsewhere is passed over. Nothing found gives nullopt, which stays distinct from a text
        // drawn with alpha 0.
        const runtime::Rect key = runtime::stage().toScreen(keyboard::keyBox(note));
        for (const replay::Look::Text& drawn : game.look().texts) {
            if (drawn.text == name && key.contains(drawn.box.centre())) return drawn.alpha;
        }
        return std::nullopt;
    }
};

TEST_F(SheetMode, FadesInAtTheStartAndFollowsTheMusic) {
    FallingGame game(data, "sheet-watch", melody());
    const sheet::oSheet* sheet = game.scene().sheet.get();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->page().lastMeasure(), 4);
    game.start();
    game.run(60);
    EXPECT_GT(sheet->surface_alpha(), 0.9);

    ASSERT_TRUE(game.runUntil([&] { return sheet->page().curr_measure == 2; }));
    const double position = game::sheetPosition(game.scene());
    // The measure is looked at once a frame, so the position may already lie a little past the bar
    // line; 200 is the room left for that.
    EXPECT_NEAR(position, sheet->page().measure(2).bar_start, 200);
    EXPECT_GE(sheet->page().measure_to_print_last, 2);
}

TEST_F(SheetMode, HidesTheSheetWithTheOptions) {
    FallingGame game(data, "sheet-watch", melody());
    game.start();
    game.run(60);
    game.openOptions();
    game.run(2);
    EXPECT_EQ(game.scene().sheet->surface_alpha(), 0);
}

TEST_F(SheetMode, WhileTheLastMeasurePlaysOnAfterTheTilesTheControlsRest) {
    // The second measure holds a single quarter.
    FallingGame game(data, "sheet-practice", midiFile({Track().melody({60, 62, 64, 65, 67}, quarter)}));
    game.start();
    const game::Scene& scene = game.scene();
    // The condition also plays: on each check it taps the first waiting key, then asks whether the
    // tiles have run out.
    ASSERT_TRUE(game.runUntil(
        [&] {
            if (const std::vector<int> notes = game.waitingNotes(); !notes.empty())
                game.tapKey(notes.front());
            return scene.strip.hasRunOut();
        },
        1000));
    // The tiles end after five quarters but the second measure only after eight, so about three
    // quarters remain in which the sheet still moves.
    ASSERT_FALSE(scene.sheet->hasReachedEnd());

    game.run();
    EXPECT_FALSE(game.shows("80%"));
    // The eye, the speed's "-" and the pause icon, where they stand while the game runs.
    for (const runtime::Point control : {runtime::Point{1370, 53}, {1500, 53}, {1875, 45}}) game.tap(control);
    // None of the three touches may have acted: no pause, speed still 0.8, reading aids still
    // shown. The song then reaches its score without further touches.
    EXPECT_FALSE(scene.state.isGamePaused_show_tiles);
    EXPECT_DOUBLE_EQ(song::global.speedListen, 0.8);
    EXPECT_FALSE(scene.hidesReadingAids);
    EXPECT_TRUE(game.runUntil([&] { return game.has("oScore"); }));
}

TEST_F(SheetMode, WhileTheLastMeasurePlaysOnTheExitAndRestartIconsShowInEveryFrameAndWaitForAPause) {
    FallingGame game(data, "sheet-practice", midiFile({Track().melody({60, 62, 64, 65, 67}, quarter)}));
    game.start();
    const auto drawsIcons = [&] {
        const runtime::DrawList& gui = game.lastFrame().gui;
        const auto draws = [&](std::string_view sprite) {
            return std::ranges::any_of(gui, [&](const runtime::Command& command) {
                // get_if yields null for a command of another kind, so only sprites are compared
                // by name.
                const auto* drawn = std::get_if<runtime::SpriteCommand>(&command.what);
                return drawn && drawn->sprite.name == sprite;
            });
        };
        return draws("sExit") && draws("sGameRestart");
    };
    ASSERT_TRUE(game.runUntil(
        [&] {
            if (const std::vector<int> notes = game.waitingNotes(); !notes.empty())
                game.tapKey(notes.front());
            return drawsIcons();
        },
        1000));
    const game::Scene& scene = game.scene();
    ASSERT_FALSE(scene.sheet->hasReachedEnd());

    game.tapObject("oExit_ZUB");
    game.tapObject("oRestart");
    EXPECT_EQ(game.screen(), app::rm_GAME_LANDSCAPE);
    EXPECT_FALSE(game.shows("Restart game?"));
    int frames = 0;
    // The cap of 1000 frames ends the loop if the score does not come. The count above 60 makes
    // sure that the icons were checked over a real stretch, not just a frame or two.
    while (!game.has("oScore") && frames < 1000) {
        EXPECT_TRUE(drawsIcons()) << "in frame " << frames << " of the wait";
        game.run();
        ++frames;
    }
    EXPECT_TRUE(scene.sheet->hasReachedEnd());
    EXPECT_GT(frames, 60);
}

TEST_F(SheetMode, EndsWhenTheLastMeasureHasBeenPlayed) {
    FallingGame game(data, "sheet-practice", melody());
    game.start();
    ASSERT_TRUE(game.playToScore());
    EXPECT_TRUE(game.scene().sheet->hasReachedEnd());
}

TEST_F(SheetMode, WithTheEyeShutABlackKeyIsNamedWhileAWrongTouchIsHinted) {
    constexpr runtime::Point eyeToggle{1370, 53};
    FallingGame game(data, "sheet-practice", midiFile({Track().melody({61, 63, 66, 68}, quarter)}));
    game.start();
    game.tap(eyeToggle);
    ASSERT_TRUE(game.runUntil([&] { return game.scene().state.flowDisabled_isPaused; }));
    game.run(60);
    ASSERT_THAT(game.waitingNotes(), testing::ElementsAre(61));
    const auto& named = game.scene().sheet->notes_on_black_keys();
    ASSERT_FALSE(named.empty());
    // The name comes from the sheet's own list, so the test does not depend on how 61 is spelled.
    // The first entry is taken to belong to the first note.
    const std::string name = named.front().second;
    EXPECT_EQ(nameOnKey(game, 61, name), std::nullopt);

    // Touches the last key while 61 waits. The hint must go to the awaited key, not to the touched
    // one.
    game.tapKey(game.look().keys.back().note);
    ASSERT_THAT(game.scene().hub.list_keys_to_hint, testing::ElementsAre(61));
    EXPECT_EQ(nameOnKey(game, 61, name), 1);
    // The name starts at full strength, is partly faded after 44 frames, weaker one run later and
    // gone after 15 more, about 60 frames in all. value_or(0) lets a vanished name count as fully
    // faded.
    game.run(44);
    const double fading = nameOnKey(game, 61, name).value_or(0);
    EXPECT_GT(fading, 0);
    EXPECT_LT(fading, 1);
    game.run();
    EXPECT_LT(nameOnKey(game, 61, name).value_or(0), fading);
    game.run(15);
    EXPECT_EQ(nameOnKey(game, 61, name), std::nullopt);
}

}  // namespace
}  // namespace test
