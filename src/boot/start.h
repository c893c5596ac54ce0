// Starts the game on an engine.
#pragma once

namespace runtime {
class Engine;
}

namespace boot {

/// Puts every folder's shared values back to their start values, runs the start-up code and opens the
/// first screen. Called once for each engine.
void start(runtime::Engine& engine);

}  // namespace boot
