// The answer to the continue's question from the system's own dialog.
#include <gtest/gtest.h>

#include "app/global.h"
#include "app/rooms.h"
#include "portrait/dormant/rewarded_answer.h"
#include "support/midi_builder.h"
#include "support/tiles_game.h"

namespace test {
namespace {

// The id under which the question is taken to have been asked; any other id belongs to another
// question.
constexpr int asked = 8;

class RewardedAnswer : public testing::Test {
protected:
    /// A game that has lost its last heart, with the panel's continue on offer.
    void SetUp() override {
        game = std::make_unique<TilesGame>(data,
                                           midiFile({Track().melody({60, 62, 64, 65, 67, 69, 71, 72}, 240)}));
        // Each round hits one tile to set the strip going, then lets the following tile fall past,
        // which costs one heart.
        for (int miss = 0; miss < 3; ++miss) {
            ASSERT_TRUE(game->runUntil([&] { return game->look().tile.has_value(); }, 1000));
            game->tapNextTile();
            const int before = game->fullHearts();
            ASSERT_TRUE(game->runUntil([&] { return game->fullHearts() < before; }, 2000));
        }
        ASSERT_TRUE(game->runUntil([&] { return game->shows("Continue"); }, 200));
    }

    // Declared before the game, so that it is destroyed after the game that was built on it.
    TempFolder data;
    std::unique_ptr<TilesGame> game;
};

TEST_F(RewardedAnswer, YesShowsTheVideoWhoseRewardRevives) {
    // A yes with the wrong id is not taken: the call returns false and no video opens.
    EXPECT_FALSE(portrait::answer_rewarded_question({.id = asked + 1, .yes = true}, asked, nullptr));
    game->run();
    EXPECT_FALSE(game->has("oFullScreenAd"));

    EXPECT_TRUE(portrait::answer_rewarded_question({.id = asked, .yes = true}, asked, nullptr));
    ASSERT_TRUE(game->runUntil([&] { return game->has("oFullScreenAd"); }, 10));
    // The video has to be seen open before its end is awaited, or the wait would succeed at once.
    ASSERT_TRUE(game->runUntil([&] { return !game->has("oFullScreenAd"); }, 3000));
    ASSERT_TRUE(game->runUntil([&] { return game->look().tile.has_value(); }, 1000));
    EXPECT_EQ(game->fullHearts(), 3);
    EXPECT_FALSE(game->has("oBackContinue"));
}

TEST_F(RewardedAnswer, NoLeadsToTheMenuWithAnAdDue) {
    // The result tells whether the answer belonged to this question, not what it was, so a no
    // returns true as well.
    EXPECT_TRUE(portrait::answer_rewarded_question({.id = asked, .yes = false}, asked, nullptr));
    game->run();
    EXPECT_EQ(game->screen(), app::rm_MENU_LANDSCAPE);
    EXPECT_TRUE(app::global.backFromGame_ShowAd);
}

}  // namespace
}  // namespace test
