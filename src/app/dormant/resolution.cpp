/*
 * Sets up the screen from the device's size, with a smaller logical screen in the portrait game
 * room.
 */
#include "app/dormant/resolution.h"

#include "app/logical_screen.h"
#include "app/rooms.h"
#include "runtime/engine.h"

namespace app {

void setResolution() {
    getDeviceResolution();
    runtime::display().setWindowPosition(gameWindowPosition);
    showWholeScreen(logicalScreen());
    if (!inRoom(rm_GAME_PORTRAIT)) return;

    // The surface and the window have their size by now, so the division reaches only the logical
    // screen and view 0: 1080 by 1800 becomes 360 by 600.
    constexpr double tilesShrink = 3;
    global.ww /= tilesShrink;
    global.hh /= tilesShrink;
    nxywh_camera(0, runtime::Rect::ofSize(logicalScreen()));
    nxywh_port(0, runtime::Rect::ofSize(logicalScreen()));
}

void setResolution_free_orientation() {
    getDeviceResolution();
    setNewResolution();
}

bool check_if_orientation_is(WindowShape shape) {
    return is_landscape() == (shape == WindowShape::landscape);
}

void nxywh_camera(int view, const runtime::Rect& camera) {
    runtime::stage().views.at(view).camera = camera;
}

}  // namespace app
