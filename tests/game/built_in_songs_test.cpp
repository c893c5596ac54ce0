// Every song that comes with the game plays to its end in watch and in practice. Frames of a quarter
// of a second, the longest that the game takes whole, keep this quick.
#include "catalogue/global.h"
#include "game/game_fixture.h"

namespace test {
namespace {

constexpr double longFrame = 0.25;

class BuiltInSongs : public testing::TestWithParam<int> {
protected:
    /// The songs of the tab, by path; the catalogue is read at the start of the game.
    static std::vector<std::string> songsOfTab(int tab) {
        const TempFolder data;
        Game game(data);
        game.reachMenu();
        std::vector<std::string> paths;
        for (const auto& entry : catalogue::global.structCategories.categories.at(tab).songs)
            paths.push_back(entry.fileName);
        return paths;
    }
};

TEST_P(BuiltInSongs, PlayToTheirEndInWatchAndPractice) {
    for (const std::string& path : songsOfTab(GetParam())) {
        {
            const TempFolder data;
            FallingGame game(data, "watch", FallingGame::BuiltIn{path});
            game.start();
            bool isFinished = false;
            for (int frame = 0; frame < 8000 && !isFinished; ++frame) {
                game.run(1, longFrame);
                isFinished = game.scene().state.isGameFinished;
            }
            EXPECT_TRUE(isFinished) << path << " in watch";
        }
        const TempFolder data;
        FallingGame game(data, "practice", FallingGame::BuiltIn{path});
        game.start();
        EXPECT_TRUE(game.playToScore(20000, longFrame)) << path << " in practice";
    }
}

// The tabs after the imported songs and the list of all songs.
INSTANTIATE_TEST_SUITE_P(Tabs, BuiltInSongs, testing::Range(2, 10));

}  // namespace
}  // namespace test
