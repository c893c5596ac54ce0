#include "catalogue/tabs/tab_strip.h"

#include <algorithm>
#include <cmath>

#include "catalogue/widgets/layout.h"

namespace catalogue {
namespace {

/// In landscape, so many tabs at either end are selected with the strip at that end.
constexpr int tabsAtAnEnd = 3;

double strideOver(double gap) {
    for (const double stride : {9, 3, 1}) {
        if (stride < gap) return stride;
    }
    return gap;
}

}  // namespace

runtime::Rect TabStrip::boxOf(int tab) const {
    return {std::round(offset_ + tab * tabWidth_), settingsHeight, tabWidth_, categoriesHeight};
}

bool TabStrip::glideTo(int tab, runtime::Size screen) {
    return glideToOffset(nearestInside(placeOf(tab, screen) - tab * tabWidth_, screen));
}

void TabStrip::glideInside(runtime::Size screen) {
    glideToOffset(nearestInside(offset_, screen));
}

double TabStrip::placeOf(int tab, runtime::Size screen) const {
    if (screen.width < screen.height) return screen.width / 2;
    if (tab <= tabsAtAnEnd) return tab * tabWidth_;
    if (count_ - tab <= tabsAtAnEnd) return screen.width - (count_ - tab) * tabWidth_;
    return screen.width * 2 / 5;
}

double TabStrip::nearestInside(double offset, runtime::Size screen) const {
    return std::clamp(offset, std::min(0.0, screen.width - count_ * tabWidth_), 0.0);
}

// A stride for every tab, the import tab too: a longer strip glides faster.
bool TabStrip::glideToOffset(double target) {
    double gap = std::abs(target - offset_);
    for (int tab = 0; tab <= count_; ++tab) gap -= strideOver(gap);
    offset_ = target + std::copysign(gap, offset_ - target);
    return gap == 0;
}

}  // namespace catalogue
