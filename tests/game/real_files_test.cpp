// Whole practice games on a folder of MIDI files from real sequencers, named by QUORVEL_MIDI_FOLDER:
// a player who presses only the waiting keys, and who stalls, skips, pauses, switches hands and
// transposes on the way, must reach the score of every file that the game takes.
#include <cstdlib>

#include "game/game_fixture.h"
#include "support/song_files.h"

namespace test {
namespace {

/// The player's whole game; false when the score screen has not come in time.
bool playWithDetours(FallingGame& game) {
    if (game.has("oTwoHands")) {
        game.tapObject("oTwoHands");
        game.run(10);
    }
    game.tapText("Transpose!");
    game.tapText("(+1)");
    game.start();

    const int mostFrames = 120 * game.scene().strip.numberOfBlocks() + 20000;
    for (int frame = 0; frame < mostFrames; ++frame) {
        if (game.has("oScore")) return true;
        if (frame % 1500 == 700) {
            game.tapPause();
            game.run(20);
            game.tapPause();
        }
        if (game.shows("SKIP NOW")) game.tapText("SKIP NOW");
        if (const std::vector<int> notes = game.waitingNotes(); !notes.empty()) game.tapKey(notes.front());
        game.run(1, frame % 250 == 0 ? 0.8 : 1.0 / 60);
    }
    return game.has("oScore");
}

TEST(RealFiles, EveryPlayableFileIsPractisedToItsScore) {
    const char* folder = std::getenv("QUORVEL_MIDI_FOLDER");
    if (!folder) GTEST_SKIP() << "QUORVEL_MIDI_FOLDER names no folder";

    int played = 0;
    for (const auto& file : midiFilesIn(folder)) {
        const TempFolder data;
        std::optional<FallingGame> game;
        try {
            game.emplace(data, "practice", contentOf(file));
        } catch (const std::exception& refused) {
            std::cout << "refused: " << file.filename().string() << '\n';
            continue;
        }
        if (game->screen() != app::rm_GAME_LANDSCAPE) continue;
        EXPECT_TRUE(playWithDetours(*game)) << file;
        ++played;
        std::cout << "played: " << file.filename().string() << ", " << game->scene().strip.numberOfBlocks()
                  << " tiles\n";
    }
    std::cout << played << " files played\n";
}

}  // namespace
}  // namespace test
