// Holds a note back until the peaks of its waveform, having fallen, rise again.
#pragma once

#include <algorithm>
#include <limits>

#include "pitch/dormant/onset/wave_reader.h"

namespace pitch {

struct PeakLock {
    bool lock_not_repeating_not = true;
    bool still_attack = false;  ///< the peaks of the last strike are still growing
    int count_decreases = 0;
    double lowest_peak_found_on_decrease = std::numeric_limits<double>::infinity();

    /// Takes the peak of the next cycle. Unlocking rewinds the reader, to search the buffer afresh.
    void check_if_unlock_not_repeating_with_lowpass(double low_passed_peak, double low_passed_peak_prev,
                                                    WaveReader& reader) {
        constexpr int decreasesThatEndAnAttack = 3;
        constexpr double riseFactor = 1.1;
        constexpr double riseAmount = 50;
        if (still_attack) {
            if (low_passed_peak >= low_passed_peak_prev) return;
            still_attack = ++count_decreases < decreasesThatEndAnAttack;
        }
        double& lowest = lowest_peak_found_on_decrease;
        if (low_passed_peak > std::min(riseFactor * lowest, lowest + riseAmount)) {
            lock_not_repeating_not = false;
            reader.seek(0);
        }
        lowest = std::min(lowest, low_passed_peak);
    }
};

}  // namespace pitch
