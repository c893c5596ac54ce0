/*
 * Estimates where a peak lies between samples, by a bell curve or a parabola through three values.
 * The variants share the same shifts and differ in whether they return a shift, a frequency on an
 * even scale or the frequency of a lag.
 */
#include "pitch/dormant/interpolation.h"

#include <cmath>
#include <optional>

#include "pitch/correlation.h"

namespace pitch {
namespace {

std::optional<double> gaussShift(double a, double b, double c) {
    // This is the parabola's vertex taken on the logarithms of the values. For 1, 4, 2 it is 0.5 *
    // ln 2 / ln 8, about 0.17.
    const double shift = 0.5 * std::log(c / a) / std::log(b * b / (a * c));
    // A zero neighbour or three equal values lead to an infinite or undefined quotient, which
    // becomes an empty result here.
    return std::isfinite(shift) ? std::optional(shift) : std::nullopt;
}

}  // namespace

double get_gauss_shift(double a, double b, double c) {
    return gaussShift(a, b, c).value_or(0);
}

double get_gauss_freq(double a, double b, double c, double freq, double resolution) {
    return freq + resolution * get_gauss_shift(a, b, c);
}

double get_gauss_freq_autoCor(double a, double b, double c, double lag) {
    const std::optional<double> shift = gaussShift(a, b, c);
    // The empty result is told apart from a true shift of 0, which get_gauss_shift() cannot do.
    return shift ? frequencyOfLag(lag + *shift) : -1;
}

InterpolatedPeak get_gauss_shift_freq_mag(double a, double b, double c, double freq, double resolution) {
    const double shift = get_gauss_shift(a, b, c);
    // The height is the parabola's formula applied to the bell curve's shift: 1, 4, 2 give 4 +
    // 0.25 / 6, about 4.04. With no curve the shift is 0 and the height is `b`.
    return {shift, freq + resolution * shift, b - 0.25 * (a - c) * shift};
}

double get_parabolic_freq(double a, double b, double c, double freq, double resolution) {
    return freq + resolution * get_parabole_shift(a, b, c);
}

double get_parabolic_freq_autoCorr(double a, double b, double c, double lag) {
    return frequencyOfLag(lag + get_parabole_shift(a, b, c));
}

double get_parabole_shift_special(double y0, double y1, double y2, double x0, double x1, double x2) {
    const double left = (x1 - x0) * (y1 - y2);
    const double right = (x1 - x2) * (y1 - y0);
    // Equal terms mean that the points lie on a line, and the middle x is returned in place of a
    // division by zero. For (0, -4), (1, -1), (4, -4) the terms are 3 and -9, and the vertex is 1
    // - 0.5 * (3 - 27) / 12 = 2.
    return left == right ? x1 : x1 - 0.5 * ((x1 - x0) * left - (x1 - x2) * right) / (left - right);
}

double multiply_by_shift(Samples samples, int count, double shift) {
    // A half is rounded away from zero, so 54.5 becomes lag 55.
    return static_cast<double>(Correlation(samples, 0, count).at(static_cast<int>(std::lround(shift))));
}

}  // namespace pitch
