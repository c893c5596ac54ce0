#include "platform/screen_shape.h"

#include <algorithm>

namespace platform {

// From 4:3 to 7:3 every screen has room for what it shows. On a squarer one the menu's banner would be
// squeezed between the top bar's buttons until, by 1:1, it had no room at all, and the interstitial's
// picture would leave the screen; on a longer one the portrait pickers and the language list would spread
// their rows further apart than any phone shows them.
runtime::Size screenOfWindow(runtime::Size pixels) {
    constexpr double stubbiest = 4.0 / 3;
    constexpr double longest = 7.0 / 3;
    const double shortSide = std::max(std::min(pixels.width, pixels.height), 1.0);
    const double longSide =
        std::clamp(std::max(pixels.width, pixels.height), shortSide * stubbiest, shortSide * longest);
    return {longSide, shortSide};
}

}  // namespace platform
