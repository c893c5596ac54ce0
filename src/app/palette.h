// Colours that several screens share.
#pragma once

#include "runtime/colour.h"

namespace app {

/// The midnight blue of the menu's header and of the free piano.
constexpr runtime::Colour bckColor = runtime::rgb(1, 3, 59);

}  // namespace app
