// Whether one short window of a recording repeats at a note's period, at twice and at three times it.
#pragma once

#include "pitch/samples.h"

namespace pitch {

enum class Verdict {
    autoC_confirmed = 1,
    autoC_edge_first = 0,
    autoC_off_range_first = -1,
    autoC_shorter_lag_wins = -2,
    autoC_left_neighbour_wins = -3,
    autoC_right_neighbour_wins = -4,
    autoC_weak_second = -5,
    autoC_edge_second = -6,
    autoC_off_range_second = -7,
    autoC_weak_third = -8,
    autoC_edge_third = -9,
    autoC_off_range_third = -10,
    autoC_between_lag_wins = -22,
    autoC_quiet_last = -150,
    autoC_quiet = -250,
    autoC_negative_at_period = -999,
    autoC_weak_first = -1000,
};

/// Judges the window at `start` for `wished`, which must have a check record.
/// A buffer's last window is its last chance, and may be quieter.
Verdict get_frequency_lag_range_from_pos(Samples samples, int wished, int start, bool isLastWindow = false);

}  // namespace pitch
