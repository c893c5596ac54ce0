#include "runtime/audio/limiter.h"

#include <algorithm>
#include <cmath>

#include "runtime/audio/sound_buffers.h"

namespace runtime {
namespace {

constexpr float knee = 22000;
constexpr float ceiling = 32000;

// Slow beside the period of the lowest note, so that the waveform keeps its shape.
constexpr float releaseSeconds = 0.25F;
constexpr float releasePerSample = 1 - 1 / (releaseSeconds * mixerSampleRate);

/// Peaks above the knee come ever closer to the ceiling.
float gainFor(float peak) {
    constexpr float room = ceiling - knee;
    return peak <= knee ? 1 : (knee + room * std::tanh((peak - knee) / room)) / peak;
}

}  // namespace

void Limiter::process(std::span<const float> mix, std::span<std::int16_t> out) {
    for (std::size_t i = 0; i < mix.size(); ++i) {
        peak_ = std::max({std::abs(mix[i]), peak_ * releasePerSample, knee});
        out[i] = static_cast<std::int16_t>(std::lrint(mix[i] * gainFor(peak_)));
    }
}

}  // namespace runtime
