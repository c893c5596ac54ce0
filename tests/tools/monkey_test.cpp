// A short run of the monkey: random play on both devices, through every screen that the menu leads to.
#include <gmock/gmock.h>

#include "monkey/monkey.h"
#include "support/temp_folder.h"

namespace monkey {
namespace {

TEST(Monkey, PlaysAWhileWithoutBreakingTheGame) {
    const test::TempFolder data, picks;
    const Options options{
        .dataFolder = data.path(),
        .pickable = writePickableFiles(picks.path(), BUILT_ASSETS "/songs/kids/frere-jacques.mid"),
        .seed = 3,
        .frames = 40'000};
    Monkey player(options);
    const auto failure = player.play();
    ASSERT_FALSE(failure) << failure->what;
    EXPECT_GE(player.framesPlayed(), options.frames);
    EXPECT_THAT(player.screensSeen(), testing::IsSupersetOf({"rm_MENU_LANDSCAPE", "rm_GAME_LANDSCAPE"}));
}

}  // namespace
}  // namespace monkey
