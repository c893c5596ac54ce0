// The game on this machine: a window, a sound card and a real clock.
#pragma once

#include <functional>
#include <string>

#include "platform/wording.h"

namespace runtime {
class Engine;
}

namespace platform {

struct Launch {
    bool desktop;
    std::string dataFolder;
    Wording wording;
    /// Runs once, before the first frame.
    std::function<void(runtime::Engine&)> start;
};

/// Returns when the window is closed. Throws, with a line for the player, when none can be opened.
void runOnRealDevice(const Launch& launch);

/// Tells the player why the game cannot run.
void reportFailure(const std::string& line);

}  // namespace platform
