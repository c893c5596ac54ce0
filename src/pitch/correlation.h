// The autocorrelation of one window of a recording, and the finding of its peaks.
#pragma once

#include <cstdint>

#include "pitch/samples.h"

namespace pitch {

struct LagPeak {
    int lag = 0;
    std::int64_t value = 0;
};

/// How far the vertex of the parabola through three evenly spaced values lies from the middle one.
/// Three values on a line have no vertex, and give 0.
double get_parabole_shift(double a, double b, double c);

double get_parabolic_autoCorr_interPolated_index(double a, double b, double c, double lag, double step);

class Correlation {
public:
    /// The window is `length` samples from `start`, of which every `jumps`-th counts.
    Correlation(Samples samples, int start, int length, int jumps = 1)
        : samples_(samples), start_(start), length_(length), jumps_(jumps) {}

    std::int64_t at(int lag) const { return sum(lag, 0, length_); }
    std::int64_t firstHalfAt(int lag) const { return sum(lag, 0, length_ / 2); }
    std::int64_t secondHalfAt(int lag) const { return sum(lag, length_ / 2, length_); }

    /// The first of the strongest lags from `first` to `last`; `first` with 0 when none is positive.
    LagPeak strongest(int first, int last, int step = 1) const;

    /// The place of the peak at `lag`, to a fraction of a sample.
    double interpolated(int lag, int step = 1) const;

private:
    std::int64_t sum(int lag, int from, int to) const;

    Samples samples_;
    int start_, length_, jumps_;
};

}  // namespace pitch
