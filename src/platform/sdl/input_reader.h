// Turns SDL's events of mouse, touch screen, keyboard and window into the game's.
#pragma once

#include <SDL_events.h>

#include <array>
#include <optional>
#include <vector>

#include "runtime/input.h"

namespace platform {

class InputReader {
public:
    InputReader();

    /// A finger's place is still in the window's units, whose size this is.
    std::vector<runtime::Event> read(const SDL_Event& event, runtime::Size window);

private:
    std::vector<runtime::Event> readTouch(const SDL_TouchFingerEvent& touch, runtime::Size window);

    /// The touch that each of the game's fingers follows.
    std::array<std::optional<SDL_FingerID>, runtime::Input::fingerCount> touches_;
};

}  // namespace platform
