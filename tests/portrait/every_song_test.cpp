// A player who taps each tile as it comes wins every song that comes with the game, and every file from
// real sequencers in the folder that QUORVEL_MIDI_FOLDER names, without losing a heart.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "app/rooms.h"
#include "support/song_files.h"
#include "support/tiles_game.h"

namespace test {
namespace {

/// Enough for the song at the slow speed, and for the wait before the first tile.
int framesFor(const TilesGame& game) {
    constexpr int framesATile = 150;
    constexpr int opening = 2000;
    return framesATile * static_cast<int>(game.controller().inst.size()) + opening;
}

void expectWon(TilesGame& game, const std::string& name) {
    EXPECT_TRUE(game.playToWin(framesFor(game))) << name;
    EXPECT_EQ(game.fullHearts(), 3) << name;
}

class TilesOfBuiltInSongs : public testing::TestWithParam<int> {};

TEST_P(TilesOfBuiltInSongs, AreWonByTappingEachTile) {
    for (const std::string& path : songsOfTab(GetParam())) {
        const TempFolder data;
        TilesGame game(data, TilesGame::BuiltIn{path});
        expectWon(game, path);
    }
}

// The tabs after the imported songs and the list of all songs.
INSTANTIATE_TEST_SUITE_P(Tabs, TilesOfBuiltInSongs, testing::Range(2, 10));

TEST(TilesOfRealFiles, EveryPlayableFileIsWonByTappingEachTile) {
    const char* folder = std::getenv("QUORVEL_MIDI_FOLDER");
    if (!folder) GTEST_SKIP() << "QUORVEL_MIDI_FOLDER names no folder";

    int played = 0;
    for (const auto& file : midiFilesIn(folder)) {
        const TempFolder data;
        std::optional<TilesGame> game;
        try {
            game.emplace(data, contentOf(file));
        } catch (const std::exception& refused) {
            std::cout << "refused: " << file.filename().string() << '\n';
            continue;
        }
        if (game->screen() != app::rm_GAME_PORTRAIT) continue;
        const auto tiles = game->controller().inst.size();
        expectWon(*game, file.filename().string());
        ++played;
        std::cout << "won: " << file.filename().string() << ", " << tiles << " tiles\n";
    }
    std::cout << played << " files won\n";
}

}  // namespace
}  // namespace test
