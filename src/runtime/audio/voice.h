// One sound as the audio thread plays it: a place in its buffers, a speed and a gain.
#pragma once

#include <cstdint>
#include <span>

#include "runtime/audio/gain_ramp.h"
#include "runtime/audio/sound_buffers.h"

namespace runtime {

class Voice {
public:
    Voice() = default;
    Voice(const SoundBuffers& buffers, double pitch, double gain);

    void rampTo(double gain, std::int64_t samples) { ramp_.moveTo(gain, samples); }

    /// Ends the voice with a fade just long enough not to click.
    void stop();

    /// Adds the next samples to `mix`, and returns how many buffers came to their end.
    int addTo(std::span<float> mix);

    bool hasEnded() const { return buffer_.empty() || (isStopping_ && ramp_.isSilent()); }

private:
    std::size_t addRun(std::span<float> mix);
    std::size_t addSeam(float& mix) const;
    std::size_t samplesBefore(std::size_t index, std::size_t most) const;
    int leaveFinishedBuffers();

    std::span<const std::int16_t> buffer_;
    std::span<const std::int16_t> loop_;
    // Both are counted in samples of the buffer, with 32 binary places.
    std::uint64_t position_ = 0;
    std::uint64_t step_ = 0;
    GainRamp ramp_;
    bool isStopping_ = false;
};

}  // namespace runtime
