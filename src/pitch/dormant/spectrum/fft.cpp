#include "pitch/dormant/spectrum/fft.h"

#include <cmath>
#include <numbers>

namespace pitch {

FFT::FFT(int n) : window_(n), bitReversed_(n), values_(n) {
    for (int i = 0; i < n; ++i) {
        const double angle = 2 * std::numbers::pi * i / n;
        window_[i] = 0.4265907136715391 - 0.4965606190885641 * std::cos(angle) +
                     0.07684866723989682 * std::cos(2 * angle);
        bitReversed_[i] = bitReversed_[i / 2] / 2 + (i % 2) * (n / 2);
        if (i < n / 2) twiddles_.push_back(std::polar(1.0, -angle));
    }
}

Bins FFT::fft(std::span<const double> input) {
    const std::size_t n = values_.size();
    for (std::size_t i = 0; i < n; ++i)
        values_[bitReversed_[i]] = i < input.size() ? input[i] * window_[i] : 0;
    for (std::size_t half = 1; half < n; half *= 2) combinePairs(half);
    return Bins(values_).first(n / 2 + 1);
}

void FFT::combinePairs(std::size_t half) {
    for (std::size_t group = 0; group < values_.size(); group += 2 * half) {
        for (std::size_t j = 0; j < half; ++j) {
            const std::complex<double> turned =
                values_[group + j + half] * twiddles_[j * twiddles_.size() / half];
            values_[group + j + half] = values_[group + j] - turned;
            values_[group + j] += turned;
        }
    }
}

}  // namespace pitch
