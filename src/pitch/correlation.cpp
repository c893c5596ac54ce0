/*
 * Measures how well a window of samples matches itself some samples later, and finds the lag where
 * it matches best. strongest() searches whole lags, and interpolated() refines one of them with a
 * parabola through its neighbours.
 */
#include "pitch/correlation.h"

namespace pitch {

double get_parabole_shift(double a, double b, double c) {
    const double curvature = a - 2 * b + c;
    // The result leans to the larger neighbour: 2, 4, 3 give 0.5 * -1 / -3, about 0.17 towards
    // `c`.
    return curvature == 0 ? 0 : 0.5 * (a - c) / curvature;
}

double get_parabolic_autoCorr_interPolated_index(double a, double b, double c, double lag, double step) {
    return lag + step * get_parabole_shift(a, b, c);
}

LagPeak Correlation::strongest(int first, int last, int step) const {
    LagPeak best{first, 0};
    // `last` is tried only if the steps land on it: from 10 to 15 by 2, the lags are 10, 12 and
    // 14.
    for (int lag = first; lag <= last; lag += step) {
        if (const std::int64_t value = at(lag); value > best.value) best = {lag, value};
    }
    return best;
}

double Correlation::interpolated(int lag, int step) const {
    const auto real = [this](int neighbour) { return static_cast<double>(at(neighbour)); };
    return get_parabolic_autoCorr_interPolated_index(real(lag - step), real(lag), real(lag + step), lag,
                                                     step);
}

std::int64_t Correlation::sum(int lag, int from, int to) const {
    std::int64_t total = 0;
    // Counting starts at `from`, so thinned halves need not add up to the whole. With length 10
    // and jumps of 3, the whole takes 0, 3, 6, 9, and the halves take 0, 3 and 5, 8.
    for (int index = start_ + from; index < start_ + to; index += jumps_) {
        // The products are summed in 64 bits, since two products of full-scale 16-bit samples can
        // already overflow 32.
        total += std::int64_t{sampleAt(samples_, index)} * sampleAt(samples_, index + lag);
    }
    return total;
}

}  // namespace pitch
