// Finds a note's overtones in a spectrum, and tells which of them a peak is.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "pitch/dormant/spectrum/spectrum.h"

namespace pitch {

/// Semitones from the fundamental to each harmonic.
inline constexpr std::array overTones{0, 12, 19, 24, 28, 31, 34, 36, 38, 40};

enum class PeakClass {
    fundamental = 0,
    octave = -12,
    octaveAndFifth = -19,
    twoOctaves = -24,
    twoOctavesAndThird = -28,
    belowFundamental = 111,
    noFit = 999,
};

PeakClass decide_shift_of_overtone_128(double frequency, int wished, double resolution_bin);
PeakClass decide_shift_of_overtone(double frequency, int wished, double resolution_bin);

struct Overtone {
    int note;  ///< the nearest MIDI note to where it should be
    double freq;
    double mag;
    double percent;  ///< how far off it is, in hundredths of a semitone
    bool check;      ///< it lies within its tolerance
};

/// The first four overtones, or as many as the spectrum holds, measured against the tempered notes
/// with at least a bin of tolerance.
std::vector<Overtone> temperedOvertones(const Spectrum& spectrum, int midiNote);

/// The note's `ovts_to_test` overtones, or as many as the spectrum holds, measured against the exact
/// harmonics. Each is sought at most `reach` bins from its place.
std::vector<Overtone> harmonicOvertones(const Spectrum& spectrum, int midiNote, std::optional<int> reach);

/// The sum of the tempered overtones' deviations: near 0 when this is the note that sounds.
double get_percents_near_note(const Spectrum& spectrum, int midiNote);

/// The frequency of the peak nearest the fifth above the note, where only the octave below has a harmonic.
std::optional<double> get_freq_of_qvint_to_contradict_lower_octave(const Spectrum& spectrum, int wished);

/// Whether `other` has the pitch class of one of the first seven harmonics of `fundamental`.
bool is_fund_ovt_more(int fundamental, int other);

}  // namespace pitch
