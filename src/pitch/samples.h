// What the microphone delivers: signed 16-bit mono at one fixed rate. Every lag counts these samples.
#pragma once

#include <cstdint>
#include <span>

namespace pitch {

constexpr int sampleRate = 16000;

using Samples = std::span<const std::int16_t>;

inline int lengthOf(Samples samples) {
    return static_cast<int>(samples.size());
}

/// Outside the recording there is silence.
inline int sampleAt(Samples samples, int index) {
    return index >= 0 && index < lengthOf(samples) ? samples[index] : 0;
}

constexpr double periodOf(double frequency) {
    return sampleRate / frequency;
}

constexpr double frequencyOfLag(double lag) {
    return sampleRate / lag;
}

}  // namespace pitch
