// The practice level: it waits for each key, and never for one that cannot be pressed.
#include "game/game_fixture.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Practice : public GameTest {
protected:
    // Runs frames until the game halts its own flow to wait for a key. A failed ASSERT_TRUE leaves
    // only this helper, so the calling test goes on with the failure recorded.
    static void runToWait(FallingGame& game) {
        ASSERT_TRUE(game.runUntil([&] { return game.scene().state.flowDisabled_isPaused; }));
    }
};

TEST_F(Practice, WaitsInSilenceForTheRightKeyAndEndsInApplause) {
    FallingGame game(data, "practice", scale());
    game.start();
    runToWait(game);
    const double waitingAt = position();
    game.tapKey(62);
    EXPECT_FALSE(isAudible(game.record(60)));
    EXPECT_EQ(position(), waitingAt);
    EXPECT_THAT(game.waitingNotes(), ElementsAre(60));

    // A finger that lands just beside the key is forgiven.
    const runtime::Rect key = runtime::stage().toScreen(keyboard::keyBox(60));
    // For a key whose x is 500 and width 100 the touch lands at 460, outside the box by 40, while
    // its height is that of an ordinary touch on the key.
    game.tap({key.x - 0.4 * key.width, game.placeOfKey(60).y});
    EXPECT_TRUE(isAudible(game.record(5)));
    EXPECT_GT(position(), waitingAt);

    ASSERT_TRUE(game.playToScore());
    EXPECT_FALSE(isAudible(game.record(3)));
    EXPECT_TRUE(isAudible(game.record(60)));
    EXPECT_GE(game.stored("medalsMedium"), 1);

    // The same tap is made twice: just after the score appears it must leave the score standing,
    // and after 120 more frames it leads to the menu.
    game.tap({900, 900});
    EXPECT_TRUE(game.has("oScore"));
    game.run(120);
    game.tap({900, 900});
    EXPECT_EQ(game.screen(), app::rm_MENU_LANDSCAPE);
}

TEST_F(Practice, OneFingerPlaysAChordAndEvenALargeOneWaitsItsTurn) {
    Track track;
    track.note(0, 59, 100);
    for (const int note : {60, 62, 64, 65, 67, 69}) track.note(120, note, 100);
    FallingGame game(data, "practice", midiFile({track.note(240, 71, 100)}));
    game.start();
    runToWait(game);
    EXPECT_THAT(game.waitingNotes(), ElementsAre(59));

    game.tapKey(59);
    EXPECT_THAT(game.waitingNotes(), ElementsAre(60, 62, 64, 65, 67, 69));
    EXPECT_TRUE(game.shows("6 fingers!!"));

    // One tap inside the chord answers all six notes. The next wait does not start at once: after
    // nine frames no key waits, and the following run brings 71.
    game.tapKey(64);
    game.run(9);
    EXPECT_THAT(game.waitingNotes(), IsEmpty());
    game.run();
    EXPECT_THAT(game.waitingNotes(), ElementsAre(71));
}

TEST_F(Practice, GoesOnAfterASkipAtTheTempoOfItsNewPlace) {
    FallingGame game(data, "practice", midiFile({duetWithRest().tempo(30 * quarter, 90)}));
    game.start();
    for (const int note : {60, 62, 64, 65}) {
        runToWait(game);
        game.tapKey(note);
    }
    ASSERT_TRUE(game.runUntil([&] { return game.shows("SKIP NOW"); }));
    game.tapText("SKIP NOW");
    // The tempo of 90 placed at 30 quarters must hold as soon as the skip is done, before the next
    // wait begins.
    EXPECT_NEAR(song::global.tempoFactor, 90, 0.01);

    runToWait(game);
    EXPECT_THAT(game.waitingNotes(), ElementsAre(67));
    EXPECT_TRUE(game.playToScore(400));
}

TEST_F(Practice, AwkwardSongsReachTheirScoreEvenWhenEveryFrameStalls) {
    Track leaps;
    // The run cycles through 60, 61 and 62, so i = 4 puts 61 at tick 240. The leaps start at 90 *
    // 60 = 5400, where the run ends.
    for (int i = 0; i < 90; ++i) leaps.note(i * 60, 60 + i % 3, 50);
    leaps.melody({108, 21, 108, 60, 23}, 30, 1, 90 * 60);

    const std::pair<const char*, Track> songs[] = {
        {"leaps to the keyboard's ends", leaps},
        {"an introduction", Track().melody({48, 50, 52, 53}, quarter, 2).melody(scaleNotes, 60, 1, 1920)},
        {"a last note without length", Track().melody(scaleNotes, quarter).on(8 * quarter, 74)},
        {"a rolled chord", Track().melody(scaleNotes, quarter).note(3860, 76, 400).note(3880, 79, 400)},
    };
    for (const auto& [name, track] : songs) {
        for (const double secondsEach : {1.0 / 60, 0.8}) {
            // Each run gets its own folder, so nothing stored by one game reaches the next.
            // Declared before the game, it also outlives it.
            const TempFolder folder;
            FallingGame game(folder, "practice", midiFile({track}));
            game.start();
            EXPECT_TRUE(game.playToScore(5000, secondsEach)) << name << ", frames of " << secondsEach;
        }
    }
}

TEST_F(Practice, TheEndWaitsForAPauseToBeOver) {
    FallingGame game(data, "practice", scale());
    game.start();
    for (const int note : scaleNotes) {
        runToWait(game);
        game.tapKey(note);
    }
    // Pausing right after the last note holds back the end: 300 frames bring no score, while a
    // limit of 70 is enough once the pause is lifted.
    game.tapPause();
    game.run(300);
    EXPECT_FALSE(game.has("oScore"));
    game.tapPause();
    EXPECT_TRUE(game.runUntil([&] { return game.has("oScore"); }, 70));
}

TEST_F(Practice, ARealPianoAwaitsOneNoteOfAChord) {
    // 57 and the scale's first note, 60, start together, and only the higher one may be awaited.
    FallingGame game(data, "piano", midiFile({Track().note(0, 57, quarter).melody(scaleNotes, quarter)}));
    game.start();
    EXPECT_TRUE(game.runUntil([&] { return !game.waitingNotes().empty(); }));
    EXPECT_THAT(game.waitingNotes(), ElementsAre(60));
}

}  // namespace
}  // namespace test
