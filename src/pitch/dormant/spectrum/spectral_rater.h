// From a recording with an onset to a verdict on the awaited note, by way of its spectrum.
#pragma once

#include "pitch/dormant/lags/range_searches.h"
#include "pitch/dormant/spectrum/ratings.h"
#include "pitch/dormant/spectrum/spectral_note.h"

namespace pitch {

/// Whether the note follows the onset. The lag search alone decides: no transform is run.
bool fft_and_analize(Samples samples, int wished, SearchStart& start);

class SpectralRater {
public:
    TransformShape shape;  ///< a rejection puts its decimation back to the note's own

    /// Classifies the strongest peak, then rates the overtones by the 128-point rules.
    Rating rate(Samples samples, int wished, int onset);

    /// Classifies the two strongest peaks, then rates the overtones by the 256-point rules.
    Rating rateByTwoPeaks(Samples samples, int wished, int onset);

private:
    Spectrum spectrumAfter(Samples samples, int onset);
    Rating settle(Rating rating, int wished);

    FFT fft_generator_256_{256};
    FFT fft_generator_128_{128};
};

}  // namespace pitch
