// Reads and writes WAV files of 16-bit mono samples, with or without a sampler loop.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/audio/sound_buffers.h"

namespace runtime {

/// The samples from `start` up to, but not including, `end`.
struct WavLoop {
    std::size_t start = 0;
    std::size_t end = 0;

    bool operator==(const WavLoop&) const = default;
};

struct Wav {
    int sampleRate = mixerSampleRate;
    Pcm samples;
    std::optional<WavLoop> loop;
};

/// Nothing when the bytes are not a whole 16-bit mono WAV file. A loop counts only when its chunk
/// stands ahead of the audio and it lies within the audio.
std::optional<Wav> decodeWav(std::string_view bytes);

std::string encodeWav(const Wav& wav);

}  // namespace runtime
