// A song plays to its end in every mode whatever tempo its file names, from the fastest that a tempo record
// can hold to the slowest, and each of its notes is heard on the way.
#include "game/game_fixture.h"
#include "support/tiles_game.h"

namespace test {
namespace {

constexpr int mostFrames = 20000;
const std::vector<int> notes{60, 62, 64, 65};

struct Tempo {
    const char* name;
    int microsecondsAQuarter;
    int tick = 0;  ///< of the tempo record; the song starts at 120 beats a minute
};

class ExtremeTempos : public testing::TestWithParam<Tempo> {
protected:
    static std::string tune() {
        const int time = GetParam().microsecondsAQuarter;
        return midiFile(
            {Track()
                 .event(GetParam().tick, {0xFF, 0x51, 3, time >> 16, (time >> 8) & 0xFF, time & 0xFF})
                 .melody(notes, 480)});
    }

    /// Counts the notes whose keys light up on the way to the end: the song rings out, and the exit and
    /// restart buttons come back.
    static int watchToEnd(FallingGame& game) {
        std::set<int> lit;
        for (int frame = 0; frame < mostFrames && !game.scene().state.watchModeFinished; ++frame) {
            game.run();
            for (const int note : notes) {
                if (game.scene().keys()[note].isPlayedAuto) lit.insert(note);
            }
        }
        return game.scene().state.watchModeFinished ? static_cast<int>(lit.size()) : -1;
    }
};

TEST_P(ExtremeTempos, EndInEveryMode) {
    for (const char* mode : {"watch", "sheet-watch"}) {
        const TempFolder data;
        FallingGame game(data, mode, tune());
        game.start();
        EXPECT_EQ(watchToEnd(game), notes.size()) << mode;
    }
    for (const char* mode : {"practice", "sheet-practice"}) {
        const TempFolder data;
        FallingGame game(data, mode, tune());
        game.start();
        EXPECT_TRUE(game.playToScore(mostFrames)) << mode;
    }
    {
        const TempFolder data;
        FallingGame game(data, "master", tune());
        game.start();
        EXPECT_TRUE(game.playInTimeToScore(mostFrames, 1.0 / 60)) << "master";
        const game::Tally& tally = game.scene().tally;
        EXPECT_EQ(tally.hitsAccurate + tally.hitsNotAccurate, notes.size()) << "master";
    }
    const TempFolder data;
    TilesGame game(data, tune());
    EXPECT_TRUE(game.playToWin(mostFrames)) << "tiles";
}

INSTANTIATE_TEST_SUITE_P(, ExtremeTempos,
                         testing::Values(Tempo{"fastest", 1}, Tempo{"slowest", 0xFFFFFF},
                                         Tempo{"fastestAfterTwoBeats", 1, 960}),
                         [](const auto& tempo) { return std::string(tempo.param.name); });

}  // namespace
}  // namespace test
