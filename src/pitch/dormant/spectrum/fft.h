// A Fourier transform of real input under an exact Blackman window.
#pragma once

#include <complex>
#include <kissfft/kissfft.hh>
#include <span>
#include <vector>

namespace pitch {

using Bins = std::span<const std::complex<double>>;

class FFT {
public:
    /// `n` is a power of two.
    explicit FFT(int n);

    /// Bins 0 to n / 2, unscaled and valid until the next call. Input that is too short ends in silence.
    Bins fft(std::span<const double> input);

private:
    kissfft<double> transform_;
    std::vector<double> window_;
    std::vector<std::complex<double>> windowed_, values_;
};

}  // namespace pitch
