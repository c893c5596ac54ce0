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

Spectrum transformed(const Spectrum& input, bool inverse) {
    Spectrum output(input.size());
    kissfft<double>(input.size(), inverse).transform(input.data(), output.data());
    return output;
}

Spectrum spectrumOf(Excerpt signal, std::size_t size) {
    Spectrum padded(signal.begin(), signal.end());
    padded.resize(size);
    return transformed(padded, false);
}

double energyOf(Excerpt signal) {
    return std::inner_product(signal.begin(), signal.end(), signal.begin(), 0.0);
}

}  // namespace

// The centre of the power around the lowest harmonics. The highest peak would not do: under a vibrato it
// may be a side band, and a bass string has next to no fundamental.
double measureFrequency(Excerpt note, double expected) {
    constexpr int harmonics = 3;
    const double reach = sound::pitchFactor(1.5);

    Signal windowed(note.begin(), note.end());
    fadeIn(windowed, note.size() / 2);
    fadeOut(windowed, note.size() / 2);
    const Spectrum spectrum = spectrumOf(windowed, std::bit_ceil(note.size()));
    const double binHertz = sampleRate / static_cast<double>(spectrum.size());

    double moment = 0;
    double power = 0;
    for (int harmonic = 1; harmonic <= harmonics; ++harmonic) {
        const double centre = harmonic * expected / binHertz;
        for (long bin = std::lround(centre / reach); bin <= std::lround(centre * reach); ++bin) {
            power += std::norm(spectrum.at(bin));
            moment += std::norm(spectrum.at(bin)) * static_cast<double>(bin) * binHertz / harmonic;
        }
    }
    return moment / power;
}

Signal likenessOf(Excerpt pattern, Excerpt signal) {
    const std::size_t size = std::bit_ceil(signal.size());
    const Spectrum ofPattern = spectrumOf(pattern, size);
    Spectrum product = spectrumOf(signal, size);
    for (std::size_t bin = 0; bin < size; ++bin) product[bin] *= std::conj(ofPattern[bin]);
    const Spectrum correlation = transformed(product, true);

    const Signal envelope = envelopeOf(signal, pattern.size());
    const double scale =
        static_cast<double>(size) * std::sqrt(energyOf(pattern) * static_cast<double>(pattern.size()));
    Signal likeness(signal.size() - pattern.size() + 1);
    for (std::size_t at = 0; at < likeness.size(); ++at) {
        likeness[at] = correlation[at].real() / (scale * envelope[at + pattern.size() / 2]);
    }
    return likeness;
}

}  // namespace sounds
