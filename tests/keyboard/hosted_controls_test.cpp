// The hub, the picker and the exit button as a game uses them: ruled by its callbacks.
#include <gtest/gtest.h>

#include "app/global.h"
#include "keyboard/camera/game_camera.h"
#include "keyboard/exit_button.h"
#include "keyboard/global.h"
#include "keyboard/input_detect.h"
#include "keyboard/picker/program_pick.h"
#include "support/game.h"

namespace keyboard {
namespace {

// Creates the controls with callbacks that answer from the fixture's own flags, so a test can play
// the part of the game around them.
class HostedControlsTest : public testing::Test {
protected:
    void setUpScreen() {
        app::global = {};
        global = {};
        // The callbacks capture the fixture and read its flags at each call, so a change made in
        // mid-test counts from the next time a control asks.
        const auto whenAwake = [this] { return awake; };
        const auto whenAllowed = [this] { return allowed; };
        const auto pick = [this](int program) { picks.push_back(program); };
        runtime::create<oInputDetect>(0, oInputDetect::Host{.allowsFreePlay = whenAllowed});
        runtime::create<cam_zub>(0, cam_zub::Host{}).updateRangeNotes_simple(48, 72);
        runtime::create<oExit_ZUB>(0, oExit_ZUB::Host{.staysAwake = whenAwake, .takesPress = whenAllowed});
        runtime::create<oProgramPick>(
            0, oProgramPick::Host{.pick = pick, .staysAwake = whenAwake, .takesInput = whenAllowed});
    }
    void SetUp() override { game.run(2); }

    bool awake = true;
    bool allowed = true;
    std::vector<int> picks;
    test::TempFolder data;
    test::Game game{data, [this] { setUpScreen(); }};
};

TEST_F(HostedControlsTest, FreePlayLetsGoWhileItIsNotAllowed) {
    oInputDetect& hub = *runtime::find<oInputDetect>();
    const auto key = game.look().keys.at(5);
    game.down(0, key.at);
    // The two gates work independently. The finger stays down throughout: closing a gate releases
    // the key, and opening it plays the key again without a new press. Each gate ends open, ready
    // for the other's turn.
    for (bool* gate : {&allowed, &hub.allowDetection}) {
        for (const bool open : {false, true}) {
            *gate = open;
            game.run();
            EXPECT_EQ(hub.keys_Current_Playing[key.note].isPlayed, open);
        }
    }
}

TEST_F(HostedControlsTest, ASecondPickKeepsTheGridOpenLonger) {
    game.tap({1867, 110});
    EXPECT_FALSE(isInstrumentGridOpen()) << "a game's picker has no button";

    // A game opens the grid through this flag, as the tap above found no button.
    runtime::find<oProgramPick>()->isTouched = true;
    game.tap({900, 175});
    game.run(15);
    game.tap({1500, 975});
    game.run(15);
    // More than 30 frames after the first pick the grid is still open, so the second pick has
    // restarted the wait.
    EXPECT_TRUE(isInstrumentGridOpen());
    game.run(5);
    EXPECT_FALSE(isInstrumentGridOpen());
    EXPECT_EQ(picks, (std::vector{41, 0}));
}

TEST_F(HostedControlsTest, TheControlsTakeNoPressUnlessAllowedAndSleepWhileTheGameRuns) {
    allowed = false;
    runtime::find<oProgramPick>()->isTouched = true;
    // The same cell gave a pick in the test before, so only the refused permission can keep the
    // list empty.
    game.tap({900, 175});
    game.tapObject("oExit_ZUB");
    EXPECT_TRUE(picks.empty());
    EXPECT_EQ(game.screen(), "test");

    awake = false;
    game.run();
    // Sleeping controls are not merely hidden: they can no longer be found as objects.
    EXPECT_FALSE(game.has("oProgramPick"));
    EXPECT_FALSE(game.has("oExit_ZUB"));
}

}  // namespace
}  // namespace keyboard
