// The equal-tempered notes, and the lags at which the autocorrelation of each must peak.
#pragma once

#include <optional>

namespace pitch {

/// The frequency of a MIDI note in Hz; 69 is the A of 440 Hz.
double freqs(int midiNote);

/// Where the peak at one multiple of a note's period may lie.
struct LagWindow {
    double bin_estimated;                         ///< the exact multiple
    double bin_estimated_from, bin_estimated_to;  ///< tolerated for the interpolated peak
    int bin_start_check, bin_end_check;           ///< searched: a little wider, so that a peak has neighbours

    bool tolerates(double lag) const { return lag >= bin_estimated_from && lag <= bin_estimated_to; }
    bool endsAt(int lag) const { return lag == bin_start_check || lag == bin_end_check; }
};

/// The lag windows at once, twice and three times a note's period.
struct CheckRecord {
    LagWindow first, second, third;
    int bin_estimated_floored;
    int pad;  ///< the samples that must follow a window's start
};

struct Note {
    double freq, freq_lower, freq_upper;                ///< the note, and the semitones beside it
    double range_lower_autoCorr, range_upper_autoCorr;  ///< pianos go flat more than sharp
    std::optional<CheckRecord> correct_note1;           ///< for notes 21 to 135
};

constexpr int firstTableNote = 1;
constexpr int lastTableNote = 161;

/// Throws std::out_of_range outside the table.
const Note& note(int midiNote);

/// Null for any number that cannot be listened for.
const CheckRecord* checkRecordOf(int midiNote);

}  // namespace pitch
