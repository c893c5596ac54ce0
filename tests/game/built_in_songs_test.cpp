// Every song that comes with the game plays to its end in watch, practice and master, and as sheet music.
// Frames of a quarter of a second, the longest that the game takes whole, keep this quick.
#include "game/game_fixture.h"
#include "support/song_files.h"

namespace test {
namespace {

constexpr double longFrame = 0.25;

class BuiltInSongs : public testing::TestWithParam<int> {
protected:
    static bool watchToEnd(FallingGame& game) {
        for (int frame = 0; frame < 8000; ++frame) {
            if (game.scene().state.isGameFinished) return true;
            game.run(1, longFrame);
        }
        return false;
    }
};

TEST_P(BuiltInSongs, PlayToTheirEndInWatchAndPractice) {
    for (const std::string& path : songsOfTab(GetParam())) {
        {
            const TempFolder data;
            FallingGame game(data, "watch", FallingGame::BuiltIn{path});
            game.start();
            EXPECT_TRUE(watchToEnd(game)) << path << " in watch";
        }
        const TempFolder data;
        FallingGame game(data, "practice", FallingGame::BuiltIn{path});
        game.start();
        EXPECT_TRUE(game.playToScore(20000, longFrame)) << path << " in practice";
    }
}

TEST_P(BuiltInSongs, ReachTheirScoreInMasterWhenEachKeyIsPressedInTime) {
    for (const std::string& path : songsOfTab(GetParam())) {
        const TempFolder data;
        FallingGame game(data, "master", FallingGame::BuiltIn{path});
        game.start();
        EXPECT_TRUE(game.playInTimeToScore(40000, longFrame)) << path;
        const game::Tally& tally = game.scene().tally;
        EXPECT_GT(tally.hitsAccurate, 0) << path;
        EXPECT_EQ(tally.hitsNotAccurate + tally.hitsFarAway, 0) << path;
    }
}

TEST_P(BuiltInSongs, PlayToTheirEndAsSheetMusic) {
    for (const std::string& path : songsOfTab(GetParam())) {
        {
            const TempFolder data;
            FallingGame game(data, "sheet-watch", FallingGame::BuiltIn{path});
            game.start();
            EXPECT_TRUE(watchToEnd(game)) << path << " in sheet-watch";
        }
        const TempFolder data;
        FallingGame game(data, "sheet-practice", FallingGame::BuiltIn{path});
        game.start();
        EXPECT_TRUE(game.playToScore(20000, longFrame)) << path << " in sheet-practice";
    }
}

// The tabs after the imported songs and the list of all songs.
INSTANTIATE_TEST_SUITE_P(Tabs, BuiltInSongs, testing::Range(2, 10));

}  // namespace
}  // namespace test
