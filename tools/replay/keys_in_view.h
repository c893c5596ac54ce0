// The piano keys on the screen, and where to touch each of them.
#pragma once

#include <vector>

#include "replay/look.h"

namespace replay {

/// Empty on a screen without a keyboard.
std::vector<Look::Key> keysInView();

}  // namespace replay
