// The audio that a sound is made from, and the rate at which the mixer plays.
#pragma once

#include <cstdint>
#include <vector>

namespace runtime {

inline constexpr int mixerSampleRate = 44100;

/// 16-bit mono samples.
using Pcm = std::vector<std::int16_t>;

/// The intro plays once. The loop, where there is one, then repeats until the sound is stopped: the
/// mixer does that by itself, as a high note can use up a loop buffer in less than a frame.
struct SoundBuffers {
    Pcm intro;
    Pcm loop;
    int sampleRate = mixerSampleRate;
};

}  // namespace runtime
