/*
 * Compares the key under each finger with the note that finger held before, and on a change lets
 * the old one go and sounds the new one.
 */
#include "keyboard/free_play.h"

#include "runtime/engine.h"

namespace keyboard {

void FreePlay::listen() {
    for (int touch = 0; touch < touchCount; ++touch) listenFinger(touch);
}

void FreePlay::suspend() {
    for (int touch = 0; touch < touchCount; ++touch) release(touch);
}

void FreePlay::listenFinger(int touch) {
    const runtime::Finger& finger = runtime::input().finger(touch);
    const std::optional<int> note = finger.held ? get_key_touched_fast(finger.room()) : std::nullopt;
    // A finger resting on its key stops here, so its note is not sounded anew each frame.
    if (note == earlier_instance_hit[touch]) return;

    // Must precede hold, which overwrites the note that release reads.
    release(touch);
    if (note) hold(touch, *note);
}

void FreePlay::hold(int touch, int note) {
    earlier_instance_hit[touch] = note;
    keys_[note].isPlayed = true;
    voices_.channelUpdateNewSound(touch, note);
}

void FreePlay::release(int touch) {
    std::optional<int>& held = earlier_instance_hit[touch];
    if (!held) return;

    keys_[*held].isPlayed = false;
    voices_.fade_practice_note(touch);
    held.reset();
}

}  // namespace keyboard
