/*
 * Takes a window a little after the onset, transforms it, classifies its strongest peaks against
 * the awaited note and, unless they rule the note out, hands the spectrum to the overtone rules.
 * The transform's size and decimation come from `shape`, which the caller may set and which lasts
 * from call to call. A rejection resets the decimation for the next attempt, whereas stoppedEarly
 * and confirmed leave it alone.
 */
#include "pitch/dormant/spectrum/spectral_rater.h"

namespace pitch {

bool fft_and_analize(Samples samples, int wished, SearchStart& start) {
    return get_autoCorr_freq(samples, wished, start) == PeriodSearch::found;
}

Rating SpectralRater::rate(Samples samples, int wished, int onset) {
    using enum PeakClass;
    constexpr int firstNoteWithWeakTwelfth = 63;
    const Spectrum spectrum = spectrumAfter(samples, onset);
    const std::optional<InterpolatedPeak> peak = spectrum.set_gauss(0);
    if (!peak) return Rating::stoppedEarly;
    const PeakClass found = decide_shift_of_overtone_128(peak->freq, wished, spectrum.resolution_bin);
    const bool fits = found == fundamental || found == octave ||
                      (found == octaveAndFifth && wished < firstNoteWithWeakTwelfth);
    return fits ? settle(manual_rate_note128(spectrum, wished, {found}), wished) : Rating::stoppedEarly;
}

Rating SpectralRater::rateByTwoPeaks(Samples samples, int wished, int onset) {
    constexpr int firstNoteWithStrayPeaks = 78;
    Spectrum spectrum = spectrumAfter(samples, onset);
    // Must run before set_gauss(1): until then the second entry still points at bin 0, for which
    // no peak is returned.
    spectrum.setAmpsBins_from_generator3b();
    const std::optional<InterpolatedPeak> first = spectrum.set_gauss(0), second = spectrum.set_gauss(1);
    if (!first || !second) return Rating::stoppedEarly;
    const auto classOf = [&](const InterpolatedPeak& peak) {
        return decide_shift_of_overtone(peak.freq, wished, spectrum.resolution_bin);
    };
    const bool hasStrayPeak = classOf(*first) == PeakClass::noFit || classOf(*second) == PeakClass::noFit;
    // From note 78 a stray peak is let through to the overtone rules, where a first peak of class
    // noFit does not count as the fundamental.
    if (hasStrayPeak && wished < firstNoteWithStrayPeaks) return settle(Rating::rejected, wished);
    return settle(manual_rate4(spectrum, wished, {classOf(*first)}), wished);
}

Spectrum SpectralRater::spectrumAfter(Samples samples, int onset) {
    constexpr int hammerNoise = 150;
    FFT& fft_generator = shape.sz_fft_bins == 256 ? fft_generator_256_ : fft_generator_128_;
    const Bins bins = fft_generator.fft(shape.fill_fft_generator(samples, onset + hammerNoise));
    return setAmpsBins_from_generator3(bins, shape.resolution_bin());
}

Rating SpectralRater::settle(Rating rating, int wished) {
    if (rating == Rating::rejected) shape.restore_smprt(wished);
    return rating;
}

}  // namespace pitch
