/*
 * Plays the part of screen, microphone and dialogs for the engine, from fields that the caller
 * sets. The display derives its shape from lock and posture, and the microphone fills buffers as
 * time is handed to it. Dialogs wait in a queue until the caller takes them out.
 */
#include "replay/scripted_device.h"

#include <utility>

namespace replay {

using runtime::Orientation;
using runtime::OrientationLock;
using runtime::Recording;

runtime::Size ScriptedDisplay::pixels() const {
    // Locked to portrait, the default 1920 x 1080 screen reads as 1080 x 1920.
    return orientation() == Orientation::portraitA ? runtime::Size{lyingPixels.height, lyingPixels.width}
                                                   : lyingPixels;
}

Orientation ScriptedDisplay::orientation() const {
    switch (lock) {
        case OrientationLock::portrait: return Orientation::portraitA;
        case OrientationLock::landscape: return Orientation::landscapeA;
        case OrientationLock::landscapeReversed: return Orientation::landscapeB;
        case OrientationLock::none: break;
    }
    return heldUpright ? Orientation::portraitA : Orientation::landscapeA;
}

void ScriptedDisplay::turn(bool upright) {
    heldUpright = upright;
    held.y = upright ? 1 : 0;
    held.z = 0;
}

void ScriptedMicrophone::close() {
    open_ = false;
    // A partly filled buffer is dropped, so the next opening starts an empty one.
    filling_ = {};
}

void ScriptedMicrophone::hear(std::vector<std::int16_t> samples) {
    room_ = std::move(samples);
    position_ = 0;
}

std::vector<Recording> ScriptedMicrophone::advance(double seconds) {
    constexpr double rounding = 1e-6;
    std::vector<Recording> filled;
    // The fraction left over is kept for the next call, and a product of 2.9999999 still gives
    // three samples.
    for (samplesDue_ += seconds * Recording::sampleRate; samplesDue_ >= 1 - rounding;
         --samplesDue_, ++position_) {
        // The room's sound runs on while the microphone is closed.
        if (!open_) continue;
        filling_.samples.push_back(position_ < room_.size() ? room_[position_] : std::int16_t{0});
        if (filling_.samples.size() == Recording::length) filled.push_back(std::exchange(filling_, {}));
    }
    return filled;
}

int ScriptedDialogs::open(std::string_view text, bool isQuestion) {
    unanswered.push_back({++lastId_, std::string(text), isQuestion});
    return lastId_;
}

std::string ScriptedDialogs::openFile(std::string_view) {
    ++filePickersOpened;
    // The path serves one dialog; the next gets an empty one.
    return std::exchange(nextFile, "");
}

}  // namespace replay
