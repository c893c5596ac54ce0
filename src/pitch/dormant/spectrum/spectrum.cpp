/*
 * Builds a spectrum from complex bins, then finds and refines the peaks in it. One builder stores
 * magnitudes and only the strongest bin, so the second peak has to be searched for afterwards; the
 * other stores powers and keeps the two strongest bins as it goes, even if they are neighbours.
 * Values from the two are therefore on different scales. Searches around a peak walk its slope
 * until it turns, and peaks are interpolated only at bins with a neighbour on each side.
 */
#include "pitch/dormant/spectrum/spectrum.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "pitch/note_table.h"

namespace pitch {
namespace {

constexpr int peakWidth = 3;

double averageWithout(const std::vector<double>& amps, double removed, int removedBins) {
    return (std::accumulate(amps.begin(), amps.end(), 0.0) - removed) / (std::ssize(amps) - removedBins);
}

/// Walks downhill from `bin` in `direction`, as far as the spectrum goes.
int footOfSlope(const std::vector<double>& amps, int bin, int direction) {
    const auto exists = [&](int index) { return index >= 0 && index < std::ssize(amps); };
    while (exists(bin) && exists(bin + direction) && amps[bin + direction] < amps[bin]) bin += direction;
    return bin;
}

}  // namespace

Spectrum setAmpsBins_from_generator3(Bins bins, double resolution_bin) {
    Spectrum spectrum{.resolution_bin = resolution_bin};
    std::vector<double>& amps = spectrum.amps_bins;
    for (const std::complex<double> bin : bins) amps.push_back(std::abs(bin));
    const int top = static_cast<int>(std::ranges::max_element(amps) - amps.begin());
    spectrum.strongest[0] = {top, amps[top]};
    // Among 1, 1, 2, 10, 2, 1, 1 the peak and its neighbours hold 14 of 18, which leaves an
    // average of 4 / 4 = 1. A peak in the first two bins or the last one stays in the average.
    spectrum.avg_amps_without_sqrt =
        top > 1 && top < spectrum.lastBin()
            ? averageWithout(amps, amps[top - 1] + amps[top] + amps[top + 1], peakWidth)
            : averageWithout(amps, 0, 0);
    return spectrum;
}

Spectrum setAmpsBins_from_generator(Bins bins, double resolution_bin) {
    Spectrum spectrum{.resolution_bin = resolution_bin};
    auto& [first, second] = spectrum.strongest;
    for (const std::complex<double> bin : bins) {
        const double power = spectrum.amps_bins.emplace_back(std::norm(bin));
        if (power > second.max_bin_value) second = {spectrum.lastBin(), power};
        // A new maximum enters as second and is then swapped up, pushing the old first down: after
        // 5, 9, 7 the pair is 9 and 7.
        if (power > first.max_bin_value) std::swap(first, second);
    }
    spectrum.avg_amps_without_sqrt =
        averageWithout(spectrum.amps_bins, peakWidth * first.max_bin_value, peakWidth);
    return spectrum;
}

void Spectrum::setAmpsBins_from_generator3b() {
    const int top = strongest[0].max_bin_index;
    const int left = footOfSlope(amps_bins, std::max(1, top - 1), -1);
    const int right = footOfSlope(amps_bins, top + 2, +1);
    for (int bin = 0; bin <= lastBin(); ++bin) {
        // For 1, 4, 2, 9, 7, 3, 6, 2 the slopes of the 9 cover bins 2 to 4, so the second peak is
        // the 6 and not the 7.
        const bool isOffSlopes = bin < left || bin >= right;
        if (isOffSlopes && amps_bins[bin] > strongest[1].max_bin_value) strongest[1] = {bin, amps_bins[bin]};
    }
}

std::optional<InterpolatedPeak> Spectrum::set_gauss(int k) const {
    const int bin = strongest.at(k).max_bin_index;
    if (bin == 0 || bin == lastBin()) return {};
    return peakAt(bin);
}

InterpolatedPeak Spectrum::peakAt(int bin) const {
    return get_gauss_shift_freq_mag(amps_bins[bin - 1], amps_bins[bin], amps_bins[bin + 1],
                                    bin * resolution_bin, resolution_bin);
}

std::optional<double> Spectrum::getAmp_Of_Frequency(double frequency) const {
    const double place = frequency / resolution_bin;
    if (place < 0 || place > lastBin()) return {};
    // At exactly the last bin this steps back one, so that the right-hand neighbour exists; the
    // lerp then yields the last value.
    const int bin = std::min(static_cast<int>(place), lastBin() - 1);
    return std::lerp(amps_bins[bin], amps_bins[bin + 1], place - bin);
}

std::optional<int> Spectrum::peakNear(double frequency, std::optional<int> reach) const {
    const int start = static_cast<int>(frequency / resolution_bin);
    if (start < 1 || start >= lastBin()) return {};
    const int highest = std::min(lastBin() - 1, start + reach.value_or(lastBin()));
    const int lowest = std::max(1, start - reach.value_or(lastBin()));
    // At most one of the two climbs moves, since after a step upward the bin below is lower. From
    // a dip the climb towards higher bins is tried first and wins.
    int bin = start;
    while (bin < highest && amps_bins[bin + 1] > amps_bins[bin]) ++bin;
    while (bin > lowest && amps_bins[bin - 1] > amps_bins[bin]) --bin;
    return bin;
}

bool Spectrum::check_if_unwished_peak_between_peaks(int k, int lowerBin, int upperBin) const {
    const auto [weaker, stronger] = std::minmax(amps_bins.at(lowerBin), amps_bins.at(upperBin));
    // Between overtones of 100 and 200 a foreign peak must exceed 110 for k = 1, but 130 for k =
    // 2.
    const double level = std::lerp(weaker, stronger, k == 1 ? 0.1 : 0.3);
    const int end = footOfSlope(amps_bins, upperBin - 1, -1);
    for (int bin = footOfSlope(amps_bins, lowerBin + 1, +1) + 1; bin < end; ++bin) {
        if (amps_bins[bin] > level) return true;
    }
    return false;
}

std::string Spectrum::print_amps() const {
    std::string text;
    for (int bin = 0; bin <= lastBin(); ++bin) {
        text += fmt::format("bin={}, freq={}, amp={}\n", bin, std::floor(bin * resolution_bin),
                            std::floor(amps_bins[bin] / 10000));
    }
    for (int midiNote = 36; midiNote <= 107; ++midiNote) {
        if (const std::optional<double> amp = getAmp_Of_Frequency(freqs(midiNote))) {
            text += fmt::format("freq={:.2f}, avgd_amp={:.0f}\n", freqs(midiNote), *amp);
        }
    }
    return text;
}

}  // namespace pitch
