/*
 * Converts the display's pixels into logical units and keeps the surface, view 0 and the desktop
 * window in step with them. The logical size lives in the shared globals, so it has to be set
 * before setNewResolution, which reads it from there. On the desktop the shape comes from a stored
 * flag and a fixed phone size; elsewhere the display itself is asked. The locking functions choose
 * a side from the device's tilt.
 */
#include "app/logical_screen.h"

#include <algorithm>
#include <cmath>

#include "app/global.h"
#include "runtime/engine.h"

namespace app {
namespace {

using runtime::display;
using runtime::OrientationLock;
using runtime::Size;

constexpr double shortSide = 1080;

void setLogicalScreen(Size size) {
    global.ww = size.width;
    global.hh = size.height;
}

void resizeSurface(Size size, double windowShrink) {
    runtime::stage().surface = size;
    display().setWindowSize({size.width / windowShrink, size.height / windowShrink});
}

Size turnedTo(bool landscape, Size size) {
    // std::minmax returns references; they stay valid here because they point into the parameter.
    const auto [shorter, longer] = std::minmax(size.width, size.height);
    return landscape ? Size{longer, shorter} : Size{shorter, longer};
}

/// A window that is minimised may report no pixels at all.
Size inUnits(Size pixels) {
    // The floor of one pixel keeps the division below from meeting a zero. For example, 900 by
    // 1500 is laid down as 1500 by 900, and 1080 * 1500 / 900 gives 1800 by 1080.
    const Size lying = turnedTo(true, {std::max(pixels.width, 1.0), std::max(pixels.height, 1.0)});
    return {shortSide * lying.width / lying.height, shortSide};
}

bool displayLies() {
    const runtime::Orientation orientation = display().orientation();
    return orientation == runtime::Orientation::landscapeA || orientation == runtime::Orientation::landscapeB;
}

DeviceSide landscapeSideByTilt() {
    return display().tiltX() >= 0 ? DeviceSide::landscapeNormal : DeviceSide::landscapeReversed;
}

void lockLandscape(DeviceSide side) {
    display().lockOrientation(side == DeviceSide::landscapeReversed ? OrientationLock::landscapeReversed
                                                                    : OrientationLock::landscape);
    global.orientation = side;
}

}  // namespace

Size logicalScreen() {
    return {global.ww, global.hh};
}

void getDeviceResolution() {
    setLogicalScreen(runtime::isDesktop() ? turnedTo(is_landscape(), inUnits(imitatedPhone))
                                          : inUnits(display().pixels()));
}

Size uprightScreen() {
    return turnedTo(false, inUnits(runtime::isDesktop() ? imitatedPhone : display().pixels()));
}

void showWholeScreen(Size size, double windowShrink) {
    const auto whole = runtime::Rect::ofSize(size);
    resizeSurface(size, windowShrink);
    runtime::stage().views[0].camera = whole;
    nxywh_port(0, whole);
}

void fixLogicalScreen(Size size) {
    setLogicalScreen(size);
    resizeSurface(size, usualWindowShrink);
}

void setNewResolution() {
    constexpr double windowShrink = 3.5;
    display().setWindowPosition(gameWindowPosition);
    showWholeScreen(logicalScreen(), windowShrink);
}

// A phone's screen keeps its shape, but a window that stands for one may be given another at any time.
void set_menu_camera_wrap() {
    const Size size =
        turnedTo(is_landscape(), runtime::isDesktop() ? logicalScreen() : inUnits(display().pixels()));
    // The desktop keeps its stored size, so one given by fixLogicalScreen survives this call; on a
    // phone it is overwritten.
    if (!runtime::isDesktop()) setLogicalScreen(size);
    showWholeScreen(size);
}

void flip_windows_orientation() {
    std::swap(global.ww, global.hh);
    // The shape is read after the swap: 1800 by 1080 has become 1080 by 1800, hence portrait.
    // Equal sides count as portrait.
    global.windows_orientation = global.ww > global.hh ? WindowShape::landscape : WindowShape::portrait;
}

void nxywh_port(int view, const runtime::Rect& port) {
    runtime::View& shown = runtime::stage().views.at(view);
    shown.visible = true;
    shown.port = port;
}

bool is_landscape() {
    return runtime::isDesktop() ? global.windows_orientation == WindowShape::landscape : displayLies();
}

void noteDeviceSide() {
    global.orientation = is_landscape() ? landscapeSideByTilt() : DeviceSide::portrait;
}

void orientation_fix_on_current_state(bool lock) {
    if (!lock) return display().lockOrientation(OrientationLock::none);
    // This asks the display itself, because is_landscape would answer for the window's shape on
    // the desktop. The side in global.orientation is left as it was.
    if (!displayLies()) return display().lockOrientation(OrientationLock::portrait);
    display().lockOrientation(display().tiltX() > 0 ? OrientationLock::landscape
                                                    : OrientationLock::landscapeReversed);
}

void lockLandscapeByTilt() {
    lockLandscape(landscapeSideByTilt());
}

void orientation_fix_on_current_state_only_landscape() {
    // Up to this tilt, in either direction, the device is held too flat to choose a side, so a
    // landscape side already noted is kept and nothing is locked anew. A portrait screen then
    // takes the normal side, and a landscape screen whose noted side is still portrait goes by the
    // sign of the tilt.
    constexpr double clearTilt = 0.7;
    if (std::abs(display().tiltX()) > clearTilt) return lockLandscapeByTilt();
    if (!is_landscape()) return lockLandscape(DeviceSide::landscapeNormal);
    if (global.orientation == DeviceSide::portrait) lockLandscapeByTilt();
}

}  // namespace app
