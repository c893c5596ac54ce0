// Modal message boxes: a title, a body and a row of coloured words on the dimmed screen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/colour.h"

namespace app {

/// For the choice that accepts or goes on, and for the one that declines or leaves.
constexpr runtime::Colour acceptColour = runtime::colour::blue;
constexpr runtime::Colour declineColour = runtime::colour::red;

/// Closes every box, and lifts the modal lock.
void end_general_message();

struct MessageButton {
    std::string key;
    runtime::Colour colour = acceptColour;
    /// The box stays open unless this closes it or leaves the screen. It may outlive the object that
    /// opened the box, so it holds handles.
    std::function<void()> script = end_general_message;
};

/// Its texts are keys of the dictionary; one that is no key is shown as it stands.
struct Message {
    std::string titleKey;
    std::string bodyKey;
    std::vector<MessageButton> buttons;
    /// A tap outside a box of several buttons closes it, unless the player has to choose. Outside a box
    /// of one button, it presses that button.
    bool force_to_choose = false;
};

/// Opens a box. `global.exitingMode` is true until it closes.
void new_message_create(Message message);

}  // namespace app
