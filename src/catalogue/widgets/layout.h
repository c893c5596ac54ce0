// The menu's regions and layers. From the top: the top bar, the strip of tabs, the list of songs.
#pragma once

#include <algorithm>

#include "app/global.h"
#include "runtime/geometry.h"
#include "runtime/objects/layers.h"

namespace catalogue {

constexpr double settingsHeight = 170;    ///< the top bar
constexpr double categoriesHeight = 150;  ///< the strip of tabs
constexpr double headerHeight = settingsHeight + categoriesHeight;
/// Between the header and the imported songs, for the button that adds one.
constexpr double addBandHeight = 130;
/// The middle line of the top bar's buttons.
constexpr double topBarLine = 95;

/// From back to front: rows that scroll up pass under the header.
namespace layer {
constexpr runtime::Depth songItems = 900;
constexpr runtime::Depth playButtons = 800;
constexpr runtime::Depth menuBlock = 700;
constexpr runtime::Depth onMenuBlock = 600;
constexpr runtime::Depth composers = 500;
constexpr runtime::Depth externalCategory = 400;
constexpr runtime::Depth languageList = 300;
}  // namespace layer

inline bool isWide() {
    return app::global.ww > app::global.hh;
}

inline double shortSide() {
    return std::min(app::global.ww, app::global.hh);
}

/// The area as it lies for a reader of the current language: at the other side for Hebrew and Arabic.
inline runtime::Rect inReadingOrder(runtime::Rect area) {
    if (app::semiticLanguage()) area.x = app::global.ww - area.right();
    return area;
}

}  // namespace catalogue
