// The audio thread's half of the mixer. Orders come in through a ring and progress goes back through
// counters, so neither thread ever waits for the other.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "runtime/audio/limiter.h"
#include "runtime/audio/message_ring.h"
#include "runtime/audio/voice.h"

namespace runtime {

struct VoiceOrder {
    enum class Kind { start, ramp, stop };

    Kind kind = Kind::stop;
    std::size_t slot = 0;
    double gain = 0;
    std::int64_t rampSamples = 0;
    const SoundBuffers* buffers = nullptr;  ///< Must stay until the voice is reported to have ended.
    double pitch = 1;
};

struct VoiceProgress {
    int buffersPlayed = 0;
    bool hasEnded = false;
};

class VoicePool {
public:
    explicit VoicePool(std::size_t slots);

    // Audio thread.
    void render(std::span<std::int16_t> out);

    // Frame thread.
    void send(const VoiceOrder& order);
    /// Passes on the orders that found the ring full.
    void sendBacklog();
    /// What the slot's voice has done since the last call. Once it has ended, the slot is free.
    VoiceProgress takeProgress(std::size_t slot);
    std::int64_t samplesRendered() const { return samplesRendered_; }

private:
    struct Slot {
        Voice voice;
        std::atomic<int> buffersPlayed = 0;
        std::atomic<bool> hasEnded = false;
    };

    void obey(const VoiceOrder& order);
    void renderBlock(std::span<std::int16_t> out);

    std::vector<Slot> slots_;
    std::vector<Slot*> sounding_;
    Limiter limiter_;
    MessageRing<VoiceOrder> orders_;
    std::deque<VoiceOrder> backlog_;
    std::atomic<std::int64_t> samplesRendered_ = 0;
};

}  // namespace runtime
