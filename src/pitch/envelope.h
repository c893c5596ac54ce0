// The loudness of a recording and its first two differences, each smoothed by a one-pole filter.
#pragma once

#include <cstdlib>

namespace pitch {

struct Envelope {
    static constexpr double genLP = 0.008;
    static constexpr int skip_samples = 20;  ///< passed over before each sample that is followed
    static constexpr int stride = skip_samples + 1;

    double mic_vol = 0;
    double dif = 0;
    double dif2 = 0;  ///< leaps when a key is struck

    /// The envelope one sample later.
    [[nodiscard]] Envelope after(int sample) const {
        Envelope next;
        next.mic_vol = smoothed(mic_vol, std::abs(sample));
        next.dif = smoothed(dif, next.mic_vol - mic_vol);
        next.dif2 = smoothed(dif2, next.dif - dif);
        return next;
    }

private:
    static double smoothed(double previous, double input) { return genLP * input + (1 - genLP) * previous; }
};

}  // namespace pitch
