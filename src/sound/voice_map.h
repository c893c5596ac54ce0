// The notes that one owner has sounding: it starts them, fades them and frees them.
#pragma once

#include <optional>
#include <vector>

#include "runtime/audio/buffer_played.h"
#include "sound/bank.h"

namespace runtime {
class Mixer;
}

namespace sound {

using runtime::SoundId;

class VoiceMap {
public:
    /// `place` points at this map for as long as it lives: that is how the fades below find it.
    VoiceMap(runtime::Mixer& mixer, VoiceMap*& place);
    /// The owner's screen has ended: every sound stops.
    ~VoiceMap();
    VoiceMap(const VoiceMap&) = delete;
    VoiceMap& operator=(const VoiceMap&) = delete;

    SoundId start(BankId bank, int note, double gain);

    void fade(SoundId voice, double milliseconds);
    void fadeAll(double milliseconds);
    double gain(SoundId voice) const;

    /// Frees the voice that finished a buffer, if it has faded out or its bank does not loop. A voice of
    /// another owner is left alone. `bankNow`, where given, stands for the voice's own bank.
    void audioPlayback(const runtime::BufferPlayed& notice, std::optional<BankId> bankNow = {});

private:
    struct queueData {
        SoundId sndIndex;
        BankId programInstrument;
    };

    runtime::Mixer& mixer_;
    VoiceMap*& place_;
    std::vector<queueData> audio_queued_now;
};

/// Fades the voices of the running game and of the free keyboard.
void fade_all_sounds_of_handler(double milliseconds);

/// Fades the voices of the free keyboard alone.
void fade_all_sounds_of_oinputdetect(double milliseconds);

}  // namespace sound
