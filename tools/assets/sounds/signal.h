// Audio while it is being worked on, and the small edits that every recording needs.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "runtime/audio/sound_buffers.h"

namespace sounds {

/// Mono, at the mixer's rate; 1 is full scale.
using Signal = std::vector<double>;
using Excerpt = std::span<const double>;

inline constexpr double sampleRate = runtime::mixerSampleRate;

constexpr std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(seconds * sampleRate);
}

double peakOf(Excerpt signal);

/// For each sample, the root mean square of the `width` samples around it.
Signal envelopeOf(Excerpt signal, std::size_t width);

/// The level of the loudest quarter of a second.
double loudnessOf(Excerpt signal);

struct Level {
    double loudness = 0;
    double highestPeak = 0;  ///< A sound that is too spiky to reach the loudness stops here.
};

void setLevel(Signal& signal, Level level);
void removeOffset(Signal& signal);
void lowPass(Signal& signal, double cutoffHertz);
/// Cuts what comes before the sound reaches this share of its peak.
void trimToAttack(Signal& signal, double share);
/// Cuts what cannot be heard at the end, and what lies past `longestSeconds`.
void trimTail(Signal& signal, double longestSeconds);
void fadeIn(Signal& signal, std::size_t length);
void fadeOut(Signal& signal, std::size_t length);

runtime::Pcm toPcm(Excerpt signal);

}  // namespace sounds
