/*
 * Weights real input with a window computed once, pads it with zeros and transforms it in buffers
 * that are reused from call to call.
 */
#include "pitch/dormant/spectrum/fft.h"

#include <cmath>
#include <numbers>

namespace pitch {

FFT::FFT(int n) : transform_(n, false), window_(n), windowed_(n), values_(n) {
    for (int i = 0; i < n; ++i) {
        const double angle = 2 * std::numbers::pi * i / n;
        window_[i] = 0.4265907136715391 - 0.4965606190885641 * std::cos(angle) +
                     0.07684866723989682 * std::cos(2 * angle);
    }
}

Bins FFT::fft(std::span<const double> input) {
    const std::size_t n = values_.size();
    for (std::size_t i = 0; i < n; ++i) windowed_[i] = i < input.size() ? input[i] * window_[i] : 0;
    transform_.transform(windowed_.data(), values_.data());
    // For real input the upper half mirrors the lower, so a size of 1024 gives 513 bins.
    return Bins(values_).first(n / 2 + 1);
}

}  // namespace pitch
