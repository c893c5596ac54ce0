// A window that stands for a phone: the screen that the menu lays out in it, and the bands beside.
#include "platform/screen_shape.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "runtime/engine.h"
#include "support/game.h"

namespace platform {
namespace {

using runtime::Size;

struct Window {
    Size pixels;
    Size screen;  ///< the logical screen
    Size bands;   ///< each band's width at the sides, and height at the top and bottom
};

TEST(ScreenOfAWindow, TheMenuFillsEveryWindowOfAShapeThatItsScreensHold) {
    const std::vector<Window> windows{
        {{1920, 1080}, {1920, 1080}, {0, 0}},
        {{1440, 900}, {1728, 1080}, {0, 0}},
        {{1280, 800}, {1728, 1080}, {0, 0}},
        {{1620, 1080}, {1620, 1080}, {0, 0}},
        {{1024, 768}, {1440, 1080}, {0, 0}},
        {{600, 900}, {1080, 1620}, {0, 0}},
        {{900, 1200}, {1080, 1440}, {0, 0}},
        {{1080, 2520}, {1080, 2520}, {0, 0}},
        // Squarer than 4:3, and longer than 7:3.
        {{1000, 1000}, {1440, 1080}, {0, 125}},
        {{1080, 1000}, {1440, 1080}, {0, 95}},
        {{2560, 1080}, {2520, 1080}, {20, 0}},
        {{900, 2700}, {1080, 2520}, {0, 300}},
    };
    const test::TempFolder data;
    test::Game game(data);
    game.reachMenu();
    for (const auto& [pixels, screen, bands] : windows) {
        game.display.lyingPixels = screenOfWindow(pixels);
        game.display.turn(pixels.height > pixels.width);
        game.run();
        const Size surface = runtime::stage().surface;
        const runtime::Rect shown = runtime::letterboxed(surface, pixels);
        const std::string window = fmt::format("{} x {}", pixels.width, pixels.height);
        EXPECT_NEAR(surface.width, screen.width, 0.01) << window;
        EXPECT_NEAR(surface.height, screen.height, 0.01) << window;
        EXPECT_NEAR(shown.x, bands.width, 0.5) << window;
        EXPECT_NEAR(shown.y, bands.height, 0.5) << window;
    }
}

}  // namespace
}  // namespace platform
