// The strength of each frequency bin of one window, and the peaks among them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "pitch/dormant/interpolation.h"
#include "pitch/dormant/spectrum/fft.h"

namespace pitch {

struct Strongest_Bin {
    int max_bin_index = 0;
    double max_bin_value = 0;
};

struct Spectrum {
    std::vector<double> amps_bins;
    double resolution_bin = 1;         ///< Hz
    double avg_amps_without_sqrt = 0;  ///< the average bin, the strongest peak left out
    std::array<Strongest_Bin, 2> strongest{};

    int lastBin() const { return static_cast<int>(amps_bins.size()) - 1; }

    /// Finds the second strongest peak, off the slopes of the first.
    void setAmpsBins_from_generator3b();

    /// Interpolates `strongest[k]`, unless it is the first or last bin.
    std::optional<InterpolatedPeak> set_gauss(int k) const;

    /// Interpolates at a bin that has both neighbours.
    InterpolatedPeak peakAt(int bin) const;

    /// Nothing beyond the last bin.
    std::optional<double> getAmp_Of_Frequency(double frequency) const;

    /// The top of the slope on which `frequency` lies, climbing at most `reach` bins.
    /// Nothing when the frequency's bin lacks a neighbour.
    std::optional<int> peakNear(double frequency, std::optional<int> reach = {}) const;

    /// Whether a foreign peak rises between the bins of overtones k - 1 and k, for k = 1 or 2.
    bool check_if_unwished_peak_between_peaks(int k, int lowerBin, int upperBin) const;

    /// Lists every bin, then the value at each note's frequency.
    std::string print_amps() const;
};

/// Magnitudes, with the strongest bin.
Spectrum setAmpsBins_from_generator3(Bins bins, double resolution_bin);

/// Powers, with the two strongest bins.
Spectrum setAmpsBins_from_generator(Bins bins, double resolution_bin);

}  // namespace pitch
