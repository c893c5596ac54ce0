/*
 * Measures, trims, filters and levels mono signals in memory, editing them in place. Loudness is
 * the peak of a sliding root mean square, and the gain is set from both loudness and peak. The
 * trims take their thresholds from the signal's own peak and then fade the new edge, so that the
 * cut does not click. Conversion to 16 bits comes last and needs samples between -1 and 1.
 */
#include "sounds/signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ranges>

namespace sounds {
namespace {

/// From 0 to 1, gently at both ends.
double ease(std::size_t step, std::size_t length) {
    // Half a cosine wave: step 0 of 4 gives 0 and step 2 gives 0.5.
    return (1 - std::cos(std::numbers::pi * static_cast<double>(step) / static_cast<double>(length))) / 2;
}

auto louderThan(double level) {
    return [level](double sample) { return std::abs(sample) > level; };
}

}  // namespace

double peakOf(Excerpt signal) {
    double peak = 0;
    for (const double sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

Signal envelopeOf(Excerpt signal, std::size_t width) {
    // Running sums of the squares: the energy of a window of any width is then one subtraction.
    Signal energyBefore(signal.size() + 1);
    for (std::size_t i = 0; i < signal.size(); ++i)
        energyBefore[i + 1] = energyBefore[i] + signal[i] * signal[i];

    Signal envelope(signal.size());
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // Subtracting the smaller of the two keeps the unsigned index from wrapping: at i = 10
        // with a width of 100, the window starts at 0.
        const std::size_t from = i - std::min(i, width / 2);
        const std::size_t to = std::min(signal.size(), from + width);
        // The divisor stays the full width even where the signal's end cuts the window short, so
        // the envelope sinks there, and a very short sound measures quieter.
        envelope[i] = std::sqrt((energyBefore[to] - energyBefore[from]) / static_cast<double>(width));
    }
    return envelope;
}

double loudnessOf(Excerpt signal) {
    return peakOf(envelopeOf(signal, samplesIn(0.25)));
}

void setLevel(Signal& signal, Level level) {
    // The smaller gain wins. With loudness 0.1 and peak 0.8, targets of 0.17 and 0.95 allow 1.7
    // and 1.19, so 1.19 is used. The signal must not be silent, as both measures are divisors.
    const double gain = std::min(level.loudness / loudnessOf(signal), level.highestPeak / peakOf(signal));
    for (double& sample : signal) sample *= gain;
}

void removeOffset(Signal& signal) {
    constexpr double cutoffHertz = 10;
    constexpr double share = 2 * std::numbers::pi * cutoffHertz / sampleRate;
    double offset = 0;
    for (double& sample : signal) {
        // A slow average follows the drift below about 10 Hz, and what is left after subtracting
        // it is the sound.
        offset += (sample - offset) * share;
        sample -= offset;
    }
}

// A Butterworth filter of the eighth order, as four state-variable sections.
void lowPass(Signal& signal, double cutoffHertz) {
    // The tangent makes up for the bending of frequencies in the bilinear transform. The cutoff
    // must lie below half the sample rate.
    const double g = std::tan(std::numbers::pi * cutoffHertz / sampleRate);
    for (const int pole : {1, 3, 5, 7}) {
        // Comes to about 1.96, 1.66, 1.11 and 0.39 for the four sections.
        const double damping = 2 * std::cos(std::numbers::pi * pole / 16);
        double bandState = 0;
        double lowState = 0;
        for (double& sample : signal) {
            const double band = (bandState + g * (sample - lowState)) / (1 + g * (g + damping));
            sample = lowState + g * band;
            bandState = 2 * band - bandState;
            lowState = 2 * sample - lowState;
        }
    }
}

void trimToAttack(Signal& signal, double share) {
    constexpr std::ptrdiff_t leadIn = samplesIn(0.001);
    const auto attack = std::ranges::find_if(signal, louderThan(peakOf(signal) * share));
    // Up to a millisecond before the attack is kept, and the fade covers just that, so the attack
    // itself is untouched.
    const std::ptrdiff_t kept = std::min(leadIn, attack - signal.begin());
    signal.erase(signal.begin(), attack - kept);
    fadeIn(signal, kept);
}

void trimTail(Signal& signal, double longestSeconds) {
    constexpr double inaudibleShare = 0.002;
    const auto last =
        std::ranges::find_if(std::views::reverse(signal), louderThan(peakOf(signal) * inaudibleShare));
    // The base of a reverse iterator lies one past the sample found, so that sample stays.
    signal.erase(last.base(), signal.end());
    signal.resize(std::min(signal.size(), samplesIn(longestSeconds)));
    fadeOut(signal, signal.size() / 3);
}

void fadeIn(Signal& signal, std::size_t length) {
    // The checked access throws if the fade is longer than the signal.
    for (std::size_t i = 0; i < length; ++i) signal.at(i) *= ease(i, length);
}

void fadeOut(Signal& signal, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) signal.at(signal.size() - 1 - i) *= ease(i, length);
}

runtime::Pcm toPcm(Excerpt signal) {
    constexpr double fullScale = 32767;
    runtime::Pcm pcm;
    for (const double sample : signal)
        pcm.push_back(static_cast<std::int16_t>(std::lround(sample * fullScale)));
    return pcm;
}

}  // namespace sounds
