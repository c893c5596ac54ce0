// Equal temperament, with A at 440 Hz.
#pragma once

#include <cmath>

namespace sound {

/// The factor on a frequency, or on a rate of playback, that raises a sound by so many semitones.
inline double pitchFactor(double semitones) {
    return std::exp2(semitones / 12);
}

inline double frequencyOf(double note) {
    constexpr double concertA = 69;
    return 440 * pitchFactor(note - concertA);
}

/// The semitones by which a sample that was measured at `frequency` must be raised to sound `note`.
inline double hertz(int note, double frequency) {
    return 12 * std::log2(frequencyOf(note) / frequency);
}

}  // namespace sound
