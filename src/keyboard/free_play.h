// Free play: each finger sounds the key under it, for as long as it stays there.
#pragma once

#include <array>
#include <optional>

#include "keyboard/keys.h"
#include "sound/free_play_voices.h"

namespace keyboard {

class FreePlay {
public:
    explicit FreePlay(Keys& keys) : keys_(keys) {}

    /// Follows every finger for one frame.
    void listen();
    /// While the fingers are not followed nobody would see them lift, so their keys are let go.
    void suspend();

    void setInstrument(sound::BankId bank) { voices_.program_instrument = bank; }
    void audioPlayback(const runtime::BufferPlayed& notice) { voices_.audioPlayback(notice); }

private:
    static constexpr int touchCount = sound::FreePlayVoices::touchCount;

    void listenFinger(int touch);
    void hold(int touch, int note);
    void release(int touch);

    Keys& keys_;
    sound::FreePlayVoices voices_;
    /// The note that each finger holds.
    std::array<std::optional<int>, touchCount> earlier_instance_hit;
};

}  // namespace keyboard
