// What the platform needs of the game's texts, to show dialogs of its own. boot/ hands it down.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "runtime/draw/font.h"

namespace platform {

struct Wording {
    runtime::Font font;
    /// The text of a dictionary key, in the player's language.
    std::function<std::string(std::string_view key)> translate;
    /// One line of a dialog's text, with any right-to-left script in the order in which it is drawn.
    std::function<std::string(std::string_view line)> drawingOrder;
};

}  // namespace platform
