/*
 * Compares peaks of a spectrum with the places where a note's harmonics should lie. One part takes
 * a lone frequency and names the harmonic it could be, trying candidates from the fundamental up.
 * The other gathers the peaks near the expected places through locate, then fills in how far off
 * each one is and whether that is within tolerance.
 */
#include "pitch/dormant/spectrum/overtones.h"

#include <cmath>

#include "pitch/dormant/spectrum/spectral_note.h"
#include "pitch/note_table.h"

namespace pitch {
namespace {

Band binAround(int midiNote, double resolution_bin) {
    return {freqs(midiNote) - resolution_bin, freqs(midiNote) + resolution_bin};
}

/// Coarse bins smear a peak, so its tolerance is never narrower than a bin.
Band coarseRange(int midiNote, double resolution_bin) {
    return spectralNote(midiNote).range.widenedTo(binAround(midiNote, resolution_bin));
}

// A semitone is wider in hertz above a note than below it, so each side has its own scale. For 440
// Hz with neighbours at 415 and 466, a peak at 427.5 gives -50 and one at 453 gives 50.
double percentOff(double frequency, const Note& note) {
    const double step = frequency >= note.freq ? note.freq_upper - note.freq : note.freq - note.freq_lower;
    return 100 * (frequency - note.freq) / step;
}

/// The peaks of the first overtones, not yet judged.
std::vector<Overtone> locate(const Spectrum& spectrum, int midiNote, int count, std::optional<int> reach) {
    std::vector<Overtone> overtones;
    for (int k = 0; k < count; ++k) {
        const int expected = midiNote + overTones[k];
        const std::optional<int> bin = spectrum.peakNear(freqs(expected), reach);
        // Stopping at the first gap keeps element k the harmonic k + 1, which harmonicOvertones
        // relies on when it divides.
        if (!bin) break;
        const InterpolatedPeak peak = spectrum.peakAt(*bin);
        overtones.push_back({.note = expected, .freq = peak.freq, .mag = peak.mag});
    }
    return overtones;
}

}  // namespace

PeakClass decide_shift_of_overtone_128(double frequency, int wished, double resolution_bin) {
    using enum PeakClass;
    const auto lowEdge = [&](int midiNote, double bins) {
        // For a 110 Hz note and 10 Hz bins, 1.5 bins reach down to 95 Hz, further than the
        // semitone's 103.8. With fine bins the semitone decides.
        return std::min(freqs(midiNote - 1), freqs(midiNote) - bins * resolution_bin);
    };
    for (const PeakClass candidate : {fundamental, octave, octaveAndFifth}) {
        const int expected = wished - static_cast<int>(candidate);
        const Band band{lowEdge(expected, 1.5), coarseRange(expected, resolution_bin).high};
        if (band.holds(frequency)) return candidate;
    }
    return frequency < lowEdge(wished, 1) ? belowFundamental : noFit;
}

PeakClass decide_shift_of_overtone(double frequency, int wished, double resolution_bin) {
    using enum PeakClass;
    // This limit is the note's own and is not widened by a bin, unlike the upper side of the
    // fundamental's band.
    if (frequency < spectralNote(wished).range.low) return noFit;
    for (const PeakClass candidate : {fundamental, octave, octaveAndFifth, twoOctaves, twoOctavesAndThird}) {
        if (coarseRange(wished - static_cast<int>(candidate), resolution_bin).holds(frequency))
            return candidate;
    }
    return noFit;
}

std::vector<Overtone> temperedOvertones(const Spectrum& spectrum, int midiNote) {
    std::vector<Overtone> overtones = locate(spectrum, midiNote, 4, std::nullopt);
    for (Overtone& overtone : overtones) {
        overtone.percent = percentOff(overtone.freq, note(overtone.note));
        overtone.check = coarseRange(overtone.note, spectrum.resolution_bin).holds(overtone.freq);
    }
    return overtones;
}

std::vector<Overtone> harmonicOvertones(const Spectrum& spectrum, int midiNote, std::optional<int> reach) {
    std::vector<Overtone> overtones = locate(spectrum, midiNote, spectralNote(midiNote).ovts_to_test, reach);
    for (int harmonic = 1; Overtone & overtone : overtones) {
        // Brings each harmonic back to the fundamental: a third harmonic at 333 Hz counts as 111
        // Hz, which is 15 above a 110 Hz note.
        overtone.percent = std::round(percentOff(overtone.freq / harmonic++, note(midiNote)));
        overtone.check = spectralNote(overtone.note).range.holds(overtone.freq);
    }
    return overtones;
}

double get_percents_near_note(const Spectrum& spectrum, int midiNote) {
    double sum_all_percents = 0;
    for (const Overtone& overtone : temperedOvertones(spectrum, midiNote))
        sum_all_percents += overtone.percent;
    return sum_all_percents;
}

std::optional<double> get_freq_of_qvint_to_contradict_lower_octave(const Spectrum& spectrum, int wished) {
    constexpr int fifth = 7;
    // For a 110 Hz note, the octave below has its third harmonic at 165 Hz, between the note's own
    // 110 and 220.
    const std::optional<int> bin = spectrum.peakNear(freqs(wished + fifth));
    if (!bin) return {};
    return spectrum.peakAt(*bin).freq;
}

bool is_fund_ovt_more(int fundamental, int other) {
    // Adding 12 keeps the remainder from going negative for a note up to an octave below: 55
    // against 60 gives 7.
    const int interval = (12 + other - fundamental) % 12;
    return interval == 0 || interval == 4 || interval == 7 || interval == 10;
}

}  // namespace pitch
