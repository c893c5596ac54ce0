/*
 * Turns queued device events into the state that one frame sees. At the start of a frame the
 * one-frame flags are cleared, then events are taken in order until a take answers false; that
 * event and those behind it wait for the next frame. While input is diverted, fingers, keys and
 * text go to the other Input, except for a finger or key still held here.
 */
#include "runtime/input.h"

#include "runtime/engine.h"
#include "runtime/utf8.h"

namespace runtime {

Point Finger::room() const {
    return stage().toRoom(gui);
}

bool Input::post(const Event& event) {
    return std::visit(
        [this]<typename Kind>(const Kind& kind) {
            // The queue's own variant decides what counts as input.
            constexpr bool isInput = std::is_constructible_v<decltype(queue_)::value_type, Kind>;
            if constexpr (isInput) queue_.emplace_back(kind);
            return isInput;
        },
        event);
}

void Input::beginFrame() {
    for (Finger& finger : fingers_) finger.pressed = finger.released = false;
    pressed_.reset();
    released_.reset();
    appPaused_ = false;

    const auto taken = [this](const auto& event) { return take(event); };
    while (!queue_.empty() && std::visit(taken, queue_.front())) queue_.pop_front();
    // Runs after the loop, so the other Input shows diverted events in this same frame.
    if (diverted_) diverted_->beginFrame();
}

bool Input::take(const FingerEvent& event) {
    Finger& finger = fingers_.at(event.finger);
    if (diverted_ && !finger.held) return diverted_->post(event);
    // After a press, even a move waits. Down, move, up shows the press in one frame, then the move
    // and the release in the next.
    if (finger.pressed || finger.released) return false;

    // A move keeps the held state, so it never makes a press or a release.
    const bool held =
        event.kind == FingerEvent::Kind::move ? finger.held : event.kind == FingerEvent::Kind::down;
    finger = {
        .held = held, .pressed = held && !finger.held, .released = !held && finger.held, .gui = event.at};
    return true;
}

bool Input::take(const KeyEvent& event) {
    const auto code = static_cast<size_t>(event.key);
    if (diverted_ && !held_[code]) return diverted_->post(event);
    if (pressed_[code]) return false;

    // A repeated down for a held key is no new press.
    if (held_[code] != event.down) (event.down ? pressed_ : released_).set(code);
    held_[code] = event.down;
    return true;
}

bool Input::take(const TextTyped& event) {
    if (diverted_) return diverted_->post(event);
    typedText_ += event.text;
    return true;
}

bool Input::take(const TextErased& event) {
    if (diverted_) return diverted_->post(event);
    // Erases a whole code point, since cutting one byte could split a character.
    std::u32string characters = toCodePoints(typedText_);
    if (!characters.empty()) characters.pop_back();
    typedText_ = toUtf8(characters);
    return true;
}

bool Input::take(const AppPaused& event) {
    appPaused_ = true;
    inBackground_ = event.inBackground;
    return true;
}

}  // namespace runtime
