// A song plays to its end in every mode whatever tempo its file names, from the fastest that a tempo record
// can hold to the slowest, and whatever the lengths of its notes, down to none.
#include <optional>

#include "game/game_fixture.h"
#include "support/tiles_game.h"

namespace test {
namespace {

constexpr int mostFrames = 20000;

/// Counts the notes whose keys light up on the way to the end: the song rings out, and the exit and restart
/// buttons come back.
int watchToEnd(FallingGame& game, const std::vector<int>& notes) {
    std::set<int> lit;
    for (int frame = 0; frame < mostFrames && !game.scene().state.watchModeFinished; ++frame) {
        game.run();
        for (const int note : notes) {
            if (game.scene().keys()[note].isPlayedAuto) lit.insert(note);
        }
    }
    return game.scene().state.watchModeFinished ? static_cast<int>(lit.size()) : -1;
}

/// Plays the file in every mode. A watch counts the notes whose keys light, when `litInWatch` is given, and
/// the master level counts its hits.
void expectEndInEveryMode(const std::string& file, const std::vector<int>& notes,
                          std::optional<int> litInWatch, int hitsInMaster) {
    for (const char* mode : {"watch", "sheet-watch"}) {
        const TempFolder data;
        FallingGame game(data, mode, file);
        game.start();
        const int lit = watchToEnd(game, notes);
        EXPECT_GE(lit, 0) << mode << " never ended";
        if (litInWatch) {
            EXPECT_EQ(lit, *litInWatch) << mode;
        }
    }
    for (const char* mode : {"practice", "sheet-practice"}) {
        const TempFolder data;
        FallingGame game(data, mode, file);
        game.start();
        EXPECT_TRUE(game.playToScore(mostFrames)) << mode;
    }
    {
        const TempFolder data;
        FallingGame game(data, "master", file);
        game.start();
        EXPECT_TRUE(game.playInTimeToScore(mostFrames, 1.0 / 60)) << "master";
        const game::Tally& tally = game.scene().tally;
        EXPECT_EQ(tally.hitsAccurate + tally.hitsNotAccurate, hitsInMaster) << "master";
    }
    const TempFolder data;
    TilesGame game(data, file);
    EXPECT_TRUE(game.playToWin(mostFrames)) << "tiles";
}

struct Tempo {
    const char* name;
    int microsecondsAQuarter;
    int tick = 0;  ///< of the tempo record; the song starts at 120 beats a minute
};

class ExtremeTempos : public testing::TestWithParam<Tempo> {};

TEST_P(ExtremeTempos, EndInEveryMode) {
    const std::vector<int> notes{60, 62, 64, 65};
    const int time = GetParam().microsecondsAQuarter;
    const std::string tune =
        midiFile({Track()
                      .event(GetParam().tick, {0xFF, 0x51, 3, time >> 16, (time >> 8) & 0xFF, time & 0xFF})
                      .melody(notes, 480)});
    expectEndInEveryMode(tune, notes, static_cast<int>(notes.size()), static_cast<int>(notes.size()));
}

INSTANTIATE_TEST_SUITE_P(, ExtremeTempos,
                         testing::Values(Tempo{"fastest", 1}, Tempo{"slowest", 0xFFFFFF},
                                         Tempo{"fastestAfterTwoBeats", 1, 960}),
                         [](const auto& tempo) { return std::string(tempo.param.name); });

/// A file of one chord, whose notes all start at the first tick.
struct Chord {
    const char* name;
    std::vector<int> notes;
    int ticks;  ///< how long they last, of a 480-tick quarter
};

class ShortNotes : public testing::TestWithParam<Chord> {};

// The grid of the falling-note game rounds such a chord to no time at all, so the strip has no length.
TEST_P(ShortNotes, EndInEveryMode) {
    const Chord& chord = GetParam();
    Track track;
    for (const int note : chord.notes) track.note(0, note, chord.ticks);
    // A tile of no height has passed its key as it reaches it, so the key lights in no drawn frame.
    expectEndInEveryMode(midiFile({track}), chord.notes, std::nullopt, static_cast<int>(chord.notes.size()));
}

INSTANTIATE_TEST_SUITE_P(, ShortNotes,
                         testing::Values(Chord{"chordOfATick", {60, 64, 67}, 1},
                                         Chord{"noteOfATick", {60}, 1},
                                         Chord{"chordOfNoTime", {60, 64, 67}, 0}),
                         [](const auto& chord) { return std::string(chord.param.name); });

}  // namespace
}  // namespace test
