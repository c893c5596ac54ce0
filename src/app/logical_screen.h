// The logical screen, which is 1080 units on its short side whatever the device's pixels, and the
// device's orientation. On the desktop a small window stands in for a phone.
#pragma once

#include "runtime/geometry.h"

namespace app {

/// The phone that the desktop window imitates.
constexpr runtime::Size imitatedPhone{900, 1500};
constexpr runtime::Point gameWindowPosition{500, 100};
constexpr double usualWindowShrink = 3;

/// `global.ww` by `global.hh`.
runtime::Size logicalScreen();

/// Sets the logical screen from the display: on the phone always wider than high, on the desktop in
/// the window's shape.
void getDeviceResolution();
/// The logical screen that the display stands for now, held upright: 1080 wide. On the desktop, the
/// phone that the window imitates.
runtime::Size uprightScreen();
/// Makes the application surface this size and shows all of it in view 0. The desktop window becomes
/// so many times smaller.
void showWholeScreen(runtime::Size size, double windowShrink = usualWindowShrink);
/// Gives the logical screen this size whatever the display's shape. The views are left to the caller.
void fixLogicalScreen(runtime::Size size);
/// Fits the application surface, view 0 and the desktop window to the logical screen.
void setNewResolution();
/// Turns the logical screen with the device, and on the phone gives it the display's shape again; shows
/// all of it in view 0. Cheap enough for every frame.
void set_menu_camera_wrap();
/// The desktop's stand-in for turning the device.
void flip_windows_orientation();
/// Shows the view, and places it on the logical screen.
void nxywh_port(int view, const runtime::Rect& port);

bool is_landscape();
/// Notes in `global.orientation` the side on which the device is held.
void noteDeviceSide();
/// Locks the orientation as the device is held now, or frees it.
void orientation_fix_on_current_state(bool lock);
/// Locks the landscape side towards which the device is tilted.
void lockLandscapeByTilt();
/// Keeps the screen in landscape; only a clear tilt turns it to the other side.
void orientation_fix_on_current_state_only_landscape();

}  // namespace app
