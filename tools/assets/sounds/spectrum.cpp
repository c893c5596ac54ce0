/*
 * Measures a note's pitch and finds where a signal resembles a pattern, both by Fourier transform.
 * For the pitch, a softened and padded note is transformed, and the bins around its lowest
 * harmonics vote on the fundamental. For the likeness, two spectra are multiplied into a
 * correlation, which is then divided by the energies so that loud places gain no advantage.
 */
#include "sounds/spectrum.h"

#include <bit>
#include <cmath>
#include <complex>
#include <kissfft/kissfft.hh>
#include <numeric>

#include "sound/tuning.h"

namespace sounds {
namespace {

using Spectrum = std::vector<std::complex<double>>;

// kissfft does not scale its result, so going there and back multiplies by the size. The caller
// has to divide that out.
Spectrum transformed(const Spectrum& input, bool inverse) {
    Spectrum output(input.size());
    kissfft<double>(input.size(), inverse).transform(input.data(), output.data());
    return output;
}

// `size` must be at least the signal's length, or the resize would cut the signal instead of
// padding it.
Spectrum spectrumOf(Excerpt signal, std::size_t size) {
    Spectrum padded(signal.begin(), signal.end());
    padded.resize(size);
    return transformed(padded, false);
}

double energyOf(Excerpt signal) {
    return std::inner_product(signal.begin(), signal.end(), signal.begin(), 0.0);
}

Signal withSoftEdges(Excerpt note) {
    Signal windowed(note.begin(), note.end());
    // The two fades meet in the middle and form a Hann window, which keeps a strong partial from
    // leaking far into other bins.
    fadeIn(windowed, note.size() / 2);
    fadeOut(windowed, note.size() / 2);
    return windowed;
}

/// The upper partials of a struck string or a drum lie sharp, so there the lowest strong peak decides.
double weightOf(double power, int harmonic, Tone tone) {
    // The cube lets the strongest bin outweigh its neighbours. At equal power the second harmonic
    // counts 1/64 of the first.
    return tone == Tone::steady ? std::pow(power / (harmonic * harmonic), 3) : power;
}

}  // namespace

// The lowest harmonics all have a say, since a bass string has next to no fundamental.
Pitch measurePitch(Excerpt note, double expected, Tone tone) {
    const int harmonics = tone == Tone::steady ? 3 : 5;
    // The search spans one and a half semitones to either side of each expected harmonic.
    const double reach = sound::pitchFactor(1.5);

    const Signal windowed = withSoftEdges(note);
    const Spectrum spectrum = spectrumOf(windowed, 2 * std::bit_ceil(note.size()));
    const auto bins = static_cast<double>(spectrum.size());

    double power = 0;
    double weights = 0;
    double weightedBins = 0;
    for (int harmonic = 1; harmonic <= harmonics; ++harmonic) {
        const double centre = harmonic * expected / sampleRate * bins;
        for (long bin = std::lround(centre / reach); bin <= std::lround(centre * reach); ++bin) {
            const double weight = weightOf(std::norm(spectrum.at(bin)), harmonic, tone);
            power += std::norm(spectrum.at(bin));
            weights += weight;
            // Dividing by the harmonic turns each vote into one for the fundamental: bin 1200 of
            // the second harmonic speaks for 600.
            weightedBins += weight * static_cast<double>(bin) / harmonic;
        }
    }
    // The 2 stands for the mirrored half of a real signal's spectrum, which the loop leaves out.
    // The note must not be silent, or both quotients are 0 / 0.
    return {weightedBins / weights * sampleRate / bins, 2 * power / (bins * energyOf(windowed))};
}

Signal likenessOf(Excerpt pattern, Excerpt signal) {
    // No padding for the pattern is needed: the correlation wraps round only at places where the
    // pattern no longer fits, and those are not read.
    const std::size_t size = std::bit_ceil(signal.size());
    const Spectrum ofPattern = spectrumOf(pattern, size);
    Spectrum product = spectrumOf(signal, size);
    // The conjugate makes this a correlation; without it the pattern would be laid on backwards.
    for (std::size_t bin = 0; bin < size; ++bin) product[bin] *= std::conj(ofPattern[bin]);
    const Spectrum correlation = transformed(product, true);

    const Signal envelope = envelopeOf(signal, pattern.size());
    const double scale =
        static_cast<double>(size) * std::sqrt(energyOf(pattern) * static_cast<double>(pattern.size()));
    // A pattern of 4 fits into a signal of 10 at 7 places. The signal must not be the shorter one.
    Signal likeness(signal.size() - pattern.size() + 1);
    for (std::size_t at = 0; at < likeness.size(); ++at) {
        // The envelope's window at this index begins exactly at `at`, so it measures the stretch
        // that the pattern covers.
        likeness[at] = correlation[at].real() / (scale * envelope[at + pattern.size() / 2]);
    }
    return likeness;
}

}  // namespace sounds
