// Fingers, keys and typed text as they stand in this frame. A press or a release lasts the whole
// frame, and every object sees it.
#pragma once

#include <array>
#include <bitset>
#include <deque>
#include <string>

#include "runtime/device/events.h"

namespace runtime {

struct Finger {
    bool held = false;      ///< true in the frame of the press, false in the frame of the release
    bool pressed = false;   ///< went down in this frame
    bool released = false;  ///< went up in this frame
    Point gui;              ///< on the logical screen; a lifted finger keeps its last place

    /// The place in the room, seen through the camera under the finger.
    Point room() const;

    bool pressedIn(const Rect& guiArea) const { return pressed && guiArea.contains(gui); }
    bool releasedIn(const Rect& guiArea) const { return released && guiArea.contains(gui); }
};

class Input {
public:
    static constexpr int fingerCount = 5;

    const Finger& finger(int index) const { return fingers_.at(index); }
    /// The first finger, which is also the mouse.
    const Finger& pointer() const { return fingers_[0]; }

    bool keyHeld(Key key) const { return held_[static_cast<size_t>(key)]; }
    bool keyPressed(Key key) const { return pressed_[static_cast<size_t>(key)]; }
    bool keyReleased(Key key) const { return released_[static_cast<size_t>(key)]; }

    /// What was typed since the last clearing.
    const std::string& typedText() const { return typedText_; }
    void clearTypedText() { typedText_.clear(); }

    /// True in the frame in which the app went to the background, or came back from it.
    bool appPaused() const { return appPaused_; }
    bool inBackground() const { return inBackground_; }

    /// Sends fingers, keys and typing to another Input, that of something which covers the screen; null
    /// ends that. What is down already stays here until it is lifted.
    void divertTo(Input* other) { diverted_ = other; }

    /// Queues an event of input; answers false for an event of another kind.
    bool post(const Event& event);
    /// Takes queued events as far as one frame can show them: a tap quicker than a frame is still
    /// a press in this frame and a release in the next.
    void beginFrame();

private:
    bool take(const FingerEvent& event);
    bool take(const KeyEvent& event);
    bool take(const TextTyped& event);
    bool take(const TextErased& event);
    bool take(const AppPaused& event);

    std::deque<std::variant<FingerEvent, KeyEvent, TextTyped, TextErased, AppPaused>> queue_;
    std::array<Finger, fingerCount> fingers_;
    std::bitset<256> held_, pressed_, released_;
    std::string typedText_;
    Input* diverted_ = nullptr;
    bool appPaused_ = false;
    bool inBackground_ = false;
};

}  // namespace runtime
