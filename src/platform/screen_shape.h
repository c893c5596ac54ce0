// The shapes of screen that the game's screens are laid out for. A window of another shape shows them
// in its middle, with bands beside.
#pragma once

#include "runtime/geometry.h"

namespace platform {

/// The screen that a window of these pixels stands for, lying: the whole window where the screens hold
/// its shape, else the part of it that they fill.
runtime::Size screenOfWindow(runtime::Size pixels);

}  // namespace platform
