// The logical screen and the orientation locks.
#include "app/logical_screen.h"

#include "app/frame_fixture.h"

namespace app {
namespace {

using LogicalScreen = FrameFixture;
using runtime::OrientationLock;

TEST_F(LogicalScreen, TheMenusViewTurnsWithThePhone) {
    game.display.turn(true);
    getDeviceResolution();
    EXPECT_EQ(logicalScreen(), (runtime::Size{1920, 1080}));
    set_menu_camera_wrap();
    EXPECT_EQ(logicalScreen(), (runtime::Size{1080, 1920}));
    EXPECT_EQ(runtime::stage().surface, logicalScreen());
    EXPECT_EQ(runtime::stage().views[0].camera, runtime::Rect::ofSize(logicalScreen()));
}

TEST_F(LogicalScreen, OnlyAClearTiltChangesTheLandscapeSide) {
    game.display.turn(true);
    for (const auto& [tilt, lock] : {std::pair{-0.5, OrientationLock::landscape},
                                     {-0.7, OrientationLock::landscape},
                                     {-0.71, OrientationLock::landscapeReversed},
                                     {0.5, OrientationLock::landscapeReversed},
                                     {0.71, OrientationLock::landscape}}) {
        game.display.held.x = tilt;
        orientation_fix_on_current_state_only_landscape();
        EXPECT_EQ(game.display.lock, lock) << tilt;
    }
}

}  // namespace
}  // namespace app
