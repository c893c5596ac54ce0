// Plainer relatives of the period check: they look at the first period only.
#pragma once

#include <cstdint>

#include "pitch/correlation.h"

namespace pitch {

/// 2 for a frequency in tune with the note, 1 for one less than a semitone off, else 0.
int get_points_ranged_freq(double frequency, int wished);

enum class SimpleVerdict { confirmed = 1, edge = 0, offPitch = -1, weakOrBeaten = -2 };

/// The measurements are filled whatever the verdict.
struct SimpleCheck {
    SimpleVerdict verdict;
    double interpolated_bin_got;
    double freq_got;
    std::int64_t magnitued_got;
    int pnts;
};

SimpleCheck get_frequency_lag_simple_check(Samples samples, int wished, int start, int length, int step = 1);

enum class OtherLags { allWeaker = 1, shorterRival = -8, longerRival = -9 };

/// Whether a lag on either side of the note's first window comes near the peak found in it.
OtherLags fill_other_lags(const Correlation& correlation, int wished, std::int64_t magnitued_got);

/// Whether the strongest of all lags, up to a quarter of the recording, is the note's period.
bool get_ratios_all_lags(Samples samples, int wished, int start, int length);

}  // namespace pitch
