// Aids for tuning the lag searches: a listing of every lag, and a race between ways to correlate.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "pitch/correlation.h"

namespace pitch {

struct LagListing {
    LagPeak strongest;  ///< among the lags above 5
    std::string text;   ///< a line for each lag, with its frequency and correlation
};

LagListing get_frequency_lag_simple_check_all(Samples samples, int start, int length, int step = 1);

class CorrelationRace {
public:
    struct Course {
        int pos_buff_start = 0;
        int loop_window_jump = 30;
        int start_lag = 40, end_lag = 80;
        int jumps = 1, steps = 1;  ///< between samples and between lags, in the third way
        bool show = false;         ///< also list every lag
    };

    explicit CorrelationRace(std::function<double()> microseconds) : microseconds_(std::move(microseconds)) {}

    /// Correlates from a copy, in place, and thinned out; reports the time each way has taken so far.
    std::string three_methods_read_autoCorr(Samples samples, const Course& course);

private:
    std::function<double()> microseconds_;
    std::array<double, 3> totals_{};
};

}  // namespace pitch
