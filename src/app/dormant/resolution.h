// Older ways of setting up the screen, which no screen uses.
#pragma once

#include "app/global.h"
#include "runtime/geometry.h"

namespace app {

/// Fits everything to the device. The tiles game then works on a third of the logical screen.
void setResolution();
void setResolution_free_orientation();

bool check_if_orientation_is(WindowShape shape);

/// Points the view's camera at this part of the room.
void nxywh_camera(int view, const runtime::Rect& camera);

}  // namespace app
