/*
 * Translates one SDL event at a time into a list of game events, which is empty for whatever the
 * game does not use. Mouse and touch both become FingerEvents, and keys become KeyEvents and text
 * edits. Only touches carry state between calls: touches_ ties each SDL finger to a slot from its
 * press to its release, so those events must be read in order.
 */
#include "platform/sdl/input_reader.h"

#include <SDL_hints.h>

#include <algorithm>

namespace platform {
namespace {

using runtime::Event;
using runtime::FingerEvent;
using runtime::Key;
using Events = std::vector<Event>;

std::optional<Key> keyOf(SDL_Keycode code) {
    // Letters map to their capitals: SDLK_c is 99, and 'A' + 99 - 97 gives 67, which is 'C'.
    // Digits already have their character codes.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>('A' + code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(code);
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_KP_ENTER:
        case SDLK_RETURN: return Key::Enter;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Control;
        case SDLK_SPACE: return Key::Space;
        case SDLK_LEFT: return Key::Left;
        case SDLK_UP: return Key::Up;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_DOWN: return Key::Down;
        default: return std::nullopt;
    }
}

Events readKey(const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    const std::optional<Key> key = keyOf(event.keysym.sym);
    Events events;
    // Auto-repeat is dropped for key presses but kept for erasing below, so a held Backspace goes
    // on deleting text.
    if (key && !event.repeat) events.emplace_back(runtime::KeyEvent{*key, down});
    if (down && event.keysym.sym == SDLK_BACKSPACE) events.emplace_back(runtime::TextErased{});
    return events;
}

Events mouse(FingerEvent::Kind kind, int x, int y) {
    // The mouse acts as finger 0. Half a unit moves the point to the middle of its pixel, so (10,
    // 20) becomes (10.5, 20.5).
    return {FingerEvent{kind, 0, {x + 0.5, y + 0.5}}};
}

Events readButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return {};
    return mouse(event.state == SDL_PRESSED ? FingerEvent::Kind::down : FingerEvent::Kind::up, event.x,
                 event.y);
}

}  // namespace

InputReader::InputReader() {
    // SDL would otherwise also report touches as mouse events, and one tap would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Lets the click that brings the window to the front count as a click in the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

Events InputReader::read(const SDL_Event& event, runtime::Size window) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return readButton(event.button);
        case SDL_MOUSEMOTION: return mouse(FingerEvent::Kind::move, event.motion.x, event.motion.y);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return readTouch(event.tfinger, window);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return readKey(event.key);
        case SDL_TEXTINPUT: return {runtime::TextTyped{event.text.text}};
        default: return {};
    }
}

Events InputReader::readTouch(const SDL_TouchFingerEvent& touch, runtime::Size window) {
    const bool isNew = touch.type == SDL_FINGERDOWN;
    // A new touch takes the first empty slot, any other looks for its own. If finger 0 lifts while
    // finger 1 stays down, the next touch becomes 0 and the other keeps its number.
    const auto slot = std::ranges::find(touches_, isNew ? std::nullopt : std::optional(touch.fingerId));
    // With all slots taken a new touch is ignored, and so are its later moves and its release,
    // which find no slot.
    if (slot == touches_.end()) return {};

    // SDL gives touch positions as fractions of the window: 0.25 across a width of 1280 is 320.
    FingerEvent event{isNew ? FingerEvent::Kind::down : FingerEvent::Kind::move,
                      static_cast<int>(slot - touches_.begin()),
                      {touch.x * window.width, touch.y * window.height}};
    *slot = touch.fingerId;
    if (touch.type == SDL_FINGERUP) {
        event.kind = FingerEvent::Kind::up;
        // Freed only after the event has taken its number from the slot.
        slot->reset();
    }
    return {event};
}

}  // namespace platform
