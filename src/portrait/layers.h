// The layers of the tiles game's screen, between those that the screens share.
#pragma once

#include "runtime/objects/layers.h"

namespace portrait::layer {

using runtime::layer::buttons;
using runtime::layer::effects;
using runtime::layer::notes;
constexpr runtime::Depth status = 500;
constexpr runtime::Depth buttonsIcons = 550;

}  // namespace portrait::layer
