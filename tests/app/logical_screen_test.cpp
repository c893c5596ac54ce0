// The logical screen and the orientation locks.
#include "app/logical_screen.h"

#include <tuple>

#include "app/frame_fixture.h"

namespace app {
namespace {

using LogicalScreen = FrameFixture;
using runtime::OrientationLock;

// Measuring the device alone leaves the lying size of 1920 x 1080, even with the phone upright.
// The sides change places at set_menu_camera_wrap, which must also bring the stage's surface and
// its first camera to the same size.
TEST_F(LogicalScreen, TheMenusViewTurnsWithThePhone) {
    game.display.turn(true);
    getDeviceResolution();
    EXPECT_EQ(logicalScreen(), (runtime::Size{1920, 1080}));
    set_menu_camera_wrap();
    EXPECT_EQ(logicalScreen(), (runtime::Size{1080, 1920}));
    EXPECT_EQ(runtime::stage().surface, logicalScreen());
    EXPECT_EQ(runtime::stage().views[0].camera, runtime::Rect::ofSize(logicalScreen()));
}

// A window that stands for a phone can be given any shape while the menu is open; the menu then fills it,
// and leaves no black band.
TEST(LogicalScreenOfAWindow, TheMenuTakesTheShapeThatTheWindowHasNow) {
    using runtime::Size;
    // The window gets its shape before the menu is reached, so the first surface already follows
    // it.
    const test::TempFolder data;
    test::Game game(data);
    game.display.lyingPixels = {900, 500};
    game.reachMenu();
    // The shorter side becomes 1080 and the longer one keeps the window's proportion: 1080 * 900 /
    // 500 = 1944.
    ASSERT_EQ(runtime::stage().surface, (Size{1944, 1080}));

    // One running game goes through these shapes, so each row also tests the change from the row
    // before. For 1500 x 900 the longer side is 1080 * 1500 / 900 = 1800, upright or lying.
    for (const auto& [pixels, upright, surface] : {std::tuple{Size{1280, 720}, false, Size{1920, 1080}},
                                                   {Size{1280, 720}, true, Size{1080, 1920}},
                                                   {Size{1500, 900}, true, Size{1080, 1800}},
                                                   {Size{1500, 900}, false, Size{1800, 1080}}}) {
        game.display.lyingPixels = pixels;
        game.display.turn(upright);
        game.run();
        EXPECT_EQ(runtime::stage().surface, surface) << pixels.width << " x " << pixels.height;
        EXPECT_EQ(logicalScreen(), surface);
    }
}

// The rows depend on their order, because a small tilt keeps the lock that the row before has
// left. So -0.7 still gives landscape, while 0.5 gives landscapeReversed, which -0.71 had set.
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
