// Made-up recordings for the microphone's note check.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "pitch/note_table.h"
#include "pitch/samples.h"

namespace support {

using Recording = std::vector<std::int16_t>;

constexpr int microphoneBuffer = 1600;

struct Tone {
    int note = 69;
    int length = microphoneBuffer;
    double amplitude = 8000;
    int harmonics = 1;  ///< each weaker than the one below
    double decayPerSecond = 0;
    int silenceBefore = 0;
};

inline Recording record(const Tone& tone) {
    Recording samples(tone.silenceBefore);
    for (int i = 0; i < tone.length; ++i) {
        const double seconds = static_cast<double>(i) / pitch::sampleRate;
        const double angle = 2 * std::numbers::pi * pitch::freqs(tone.note) * seconds;
        double wave = 0;
        for (int k = 1; k <= tone.harmonics; ++k) wave += std::sin(k * angle) / k;
        const double level = tone.amplitude * std::exp(-tone.decayPerSecond * seconds);
        samples.push_back(static_cast<std::int16_t>(std::lround(level * wave)));
    }
    return samples;
}

/// Two seconds of a struck string that dies away.
inline Recording pianoStroke(int note) {
    return record({.note = note, .length = 2 * pitch::sampleRate, .harmonics = 3, .decayPerSecond = 2});
}

}  // namespace support
