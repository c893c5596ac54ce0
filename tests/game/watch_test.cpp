// The watch level, and the progress bar that only it can drag.
#include <array>
#include <utility>

#include "game/game_fixture.h"
#include "game/strip/lines.h"

namespace test {
namespace {

class Watch : public GameTest {
protected:
    static void dragBar(FallingGame& game, double toX) {
        const double y = game.objectBox("oProgress_ZUB").centre().y;
        game.drag({500, y}, {toX, y}, 2);
    }
};

TEST_F(Watch, TheFirstNoteSoundsAfterNinetyFramesAndTheOthersEveryForty) {
    FallingGame game(data, "watch", scale());
    game.start();
    game.run(30);  // the click of the opening screen dies away
    EXPECT_FALSE(isAudible(game.record(59)));
    EXPECT_TRUE(isAudible(game.record(1)));

    for (const int note : scaleNotes) {
        EXPECT_TRUE(game.scene().keys()[note].isPlayedAuto) << note;
        game.run(39);
        EXPECT_FALSE(game.scene().keys()[note].isPlayedAuto) << note;
        game.run();
    }
    EXPECT_TRUE(game.scene().state.isGameFinished);
    EXPECT_FALSE(game.has("oScore"));
    EXPECT_GE(game.stored("medalsEasy"), 1);
    game.tapObject("oExit_ZUB");
    EXPECT_EQ(game.screen(), app::rm_MENU_LANDSCAPE);
}

TEST_F(Watch, TheKeysOfAStaggeredChordLightEachAsItsOwnTileArrives) {
    // The pedal between its notes lifts the chord's second tile above the first.
    constexpr int late = quarter / 32;
    Track track;
    track.note(0, 55, quarter)
        .note(quarter, 60, quarter)
        .pedal(quarter + late, 127)
        .note(quarter + late, 64, quarter);
    FallingGame game(data, "watch", midiFile({track}));
    const game::Strip& strip = game.scene().strip;
    ASSERT_EQ(strip[1].number_of_tiles_in_bunch, 2);
    ASSERT_LT(strip[2].y(), strip[1].y());
    song::global.speedListen = 0.2;
    game.start();

    // A tile reaches the line as the strip moves, and enters the keyboard in the next frame's first phase.
    const std::array chord{std::pair{60, &strip[1]}, std::pair{64, &strip[2]}};
    std::array<int, 2> arrives{-1, -1};
    std::array<int, 2> lights{-1, -1};
    const keyboard::Keys& keys = game.scene().keys();
    for (int frame = 0; frame < 2000 && lights[1] < 0; ++frame) {
        game.run();
        for (std::size_t i = 0; i < chord.size(); ++i) {
            const auto [note, tile] = chord[i];
            if (lights[i] < 0 && keys[note].isPlayedAuto) lights[i] = frame;
            const bool sounds = game.scene().voices.soundOf(1, note) != sound::SoundId::none;
            EXPECT_EQ(sounds, lights[i] >= 0) << note << " in frame " << frame;
            if (arrives[i] < 0 && tile->y() >= game::octave_y) arrives[i] = frame;
        }
    }
    EXPECT_EQ(lights[0], arrives[0] + 1);
    EXPECT_EQ(lights[1], arrives[1] + 1);
    EXPECT_GT(lights[1], lights[0]);
}

// A key lights for a tenth of a second at least, and a note struck again on it sooner keeps it lit: the
// first note's light does not put out the second's. Between two notes the key goes dark for a frame at most.
TEST_F(Watch, AKeyStruckAgainWithinItsShortestLightStaysLit) {
    for (const int apart : {64, 128, 480}) {
        SCOPED_TRACE(apart);
        Track track;
        for (int note = 0; note < 8; ++note) track.note(note * apart, 60, apart);
        const TempFolder folder;
        FallingGame game(folder, "watch", midiFile({track.note(8 * apart, 64, quarter)}));
        game.start();
        const keyboard::Keys& keys = game.scene().keys();
        ASSERT_TRUE(game.runUntil([&] { return keys[60].isPlayedAuto; }));
        // The frames from the first note's light to the last's end, lit or dark.
        std::string frames;
        for (int frame = 0; frame < 1000 && !keys[64].isPlayedAuto; ++frame) {
            game.run();
            frames += keys[60].isPlayedAuto ? '#' : '.';
        }
        frames.erase(frames.find_last_of('#') + 1);
        EXPECT_EQ(frames.find(".."), std::string::npos) << frames;
    }
}

TEST_F(Watch, AStallNeitherLeapsAheadNorDropsANoteOff) {
    Track organ;
    FallingGame game(data, "watch", midiFile({organ.program(0, 20).melody(scaleNotes, quarter / 8)}));
    game.start();
    const double before = position();
    game.run(1, 0.8);
    EXPECT_NEAR(position() - before, 4 * game.scene().strip.addy_fixed(), 1e-6);

    while (!game.scene().state.isGameFinished) game.run(1, 0.8);
    for (const int note : scaleNotes) EXPECT_EQ(game.scene().voices.soundOf(1, note), sound::SoundId::none);
}

TEST_F(Watch, AScrubTakesTheTempoOfItsNewPlace) {
    FallingGame game(data, "watch", midiFile({Track().tempo(4 * quarter, 60).melody(scaleNotes, quarter)}));
    game.start();
    dragBar(game, 1600);
    EXPECT_DOUBLE_EQ(song::global.tempoFactor, 60);
    dragBar(game, 0);
    EXPECT_DOUBLE_EQ(song::global.tempoFactor, 120);
    EXPECT_TRUE(game.runUntil([&] { return game.scene().keys()[60].isPlayedAuto; }));
}

TEST_F(Watch, AScrubSoundsNothingOfWhatItPassesOver) {
    Track chords;
    for (int beat = 0; beat < 8; ++beat) chords.note(beat * quarter, 60, 100).note(beat * quarter, 64, 100);
    FallingGame game(data, "watch", midiFile({chords}));
    game.start();
    game.run(30);

    const game::Strip& strip = game.scene().strip;
    const double shortlyBeforeSixthChord = 1000 - strip[10].yOriginal - 30 * strip.addy_fixed();
    dragBar(game, 22 + 1876 * shortlyBeforeSixthChord / strip.length());
    EXPECT_FALSE(isAudible(game.record(20)));
    EXPECT_TRUE(isAudible(game.record(20)));

    dragBar(game, 1919);
    game.run(25);
    EXPECT_FALSE(isAudible(game.record(60)));
    EXPECT_TRUE(game.scene().state.isGameFinished);
}

TEST_F(Watch, DraggingBackAfterTheEndOpensTheOptions) {
    FallingGame game(data, "watch", scale());
    game.start();
    game.run(430);
    dragBar(game, 300);
    game.run();
    EXPECT_TRUE(game.shows("Transpose!"));
    game.tapPause();
    EXPECT_TRUE(game.scene().state.isMoving());
}

}  // namespace
}  // namespace test
