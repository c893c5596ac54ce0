/*
 * Converts places between the logical screen and the room through one chosen view. Both
 * conversions take their list from shownViews, let topmost pick from it, and map between that
 * view's two rectangles, in opposite directions.
 */
#include "runtime/stage.h"

#include <algorithm>

namespace runtime {
namespace {

bool hasArea(const Rect& rect) {
    return rect.width > 0 && rect.height > 0;
}

/// The topmost view that passes the test; a place outside them all belongs to the lowest.
View topmost(const std::vector<View>& views, auto test) {
    const auto found = std::find_if(views.rbegin(), views.rend(), test);
    return found == views.rend() ? views.front() : *found;
}

}  // namespace

std::vector<View> Stage::shownViews() const {
    std::vector<View> shown;
    for (const View& view : views) {
        if (view.visible && hasArea(view.camera) && hasArea(view.port)) shown.push_back(view);
    }
    // Keeps the list from ever being empty, which topmost needs for its front(); with equal
    // rectangles the mapping changes nothing.
    if (shown.empty()) shown.push_back({true, Rect::ofSize(surface), Rect::ofSize(surface)});
    return shown;
}

Point Stage::toRoom(Point onScreen) const {
    const View view = topmost(shownViews(), [&](const View& v) { return v.port.contains(onScreen); });
    return Mapping::between(view.port, view.camera)(onScreen);
}

Rect Stage::toScreen(const Rect& inRoom) const {
    const View view = topmost(shownViews(), [&](const View& v) { return v.camera.overlaps(inRoom); });
    return Mapping::between(view.camera, view.port)(inRoom);
}

}  // namespace runtime
