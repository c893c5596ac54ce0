// The sound of the free keyboard: a voice under each finger, in the instrument that the player picked.
#pragma once

#include <array>

#include "runtime/engine.h"
#include "sound/voice_map.h"

namespace sound {

class FreePlayVoices {
public:
    static constexpr int touchCount = 5;

    explicit FreePlayVoices(runtime::Mixer& mixer = runtime::mixer());

    /// A finger has landed on a key, or has slid onto one.
    void channelUpdateNewSound(int touch, int note);
    /// The finger has left its key. Nothing happens when it had none.
    void fade_practice_note(int touch);

    /// The keyboard passes on every notice that it gets.
    void audioPlayback(const runtime::BufferPlayed& notice) {
        voices_.audioPlayback(notice, program_instrument);
    }

    BankId program_instrument = pianoBank;

private:
    VoiceMap voices_;
    std::array<SoundId, touchCount> earlier_note_played{};
};

}  // namespace sound
