// Ways to place a peak between its samples. Each takes the peak's value `b` and its neighbours `a` and `c`.
#pragma once

#include "pitch/samples.h"

namespace pitch {

struct InterpolatedPeak {
    double shift = 0;  ///< in bins
    double freq = 0;
    double mag = 0;
};

/// 0 where no bell curve passes through the three values.
double get_gauss_shift(double a, double b, double c);
double get_gauss_freq(double a, double b, double c, double freq, double resolution);
/// -1 where no bell curve passes through the three values.
double get_gauss_freq_autoCor(double a, double b, double c, double lag);
InterpolatedPeak get_gauss_shift_freq_mag(double a, double b, double c, double freq, double resolution);

double get_parabolic_freq(double a, double b, double c, double freq, double resolution);
double get_parabolic_freq_autoCorr(double a, double b, double c, double lag);
/// The x of the vertex of the parabola through three points that need not be evenly spaced.
double get_parabole_shift_special(double y0, double y1, double y2, double x0, double x1, double x2);

/// The correlation of the first `count` samples at the whole lag nearest to `shift`.
double multiply_by_shift(Samples samples, int count, double shift);

constexpr double cents(double value) {
    return -value / 100;
}

}  // namespace pitch
