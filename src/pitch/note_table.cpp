/*
 * Computes every note's frequency and tolerance once, on first use, and from them the lag windows
 * for the notes that can be listened for. The table is wider than that range, so notes outside it
 * have frequencies but no check record. References handed out stay valid until the program ends,
 * as the table is never changed.
 */
#include "pitch/note_table.h"

#include <cmath>
#include <vector>

#include "pitch/samples.h"

namespace pitch {
namespace {

constexpr int firstCheckedNote = 21;
constexpr int lastCheckedNote = 135;
constexpr double semitonesSharp = 0.35;
constexpr double semitonesFlat = 0.75;

int nint(double value) {
    return static_cast<int>(std::lround(value));
}

/// The tolerance is as many samples wide at every multiple, so later windows are stricter in pitch.
LagWindow lagWindow(const Note& note, int multiple, int margin) {
    const double period = periodOf(note.freq);
    const double earlierPeriods = (multiple - 1) * period;
    // The higher frequency has the shorter period, so the sharp limit gives the start of the
    // window.
    const double from = earlierPeriods + periodOf(note.range_upper_autoCorr);
    const double to = earlierPeriods + periodOf(note.range_lower_autoCorr);
    return {multiple * period, from, to, nint(from) - margin, nint(to) + margin};
}

CheckRecord set_checks_autoCorr(const Note& note) {
    const double period = periodOf(note.freq);
    // Rounds down to an even number: a period of 75 samples gives 45 and then 44.
    const int window = nint(0.6 * period) / 2 * 2;
    const LagWindow third = lagWindow(note, 3, 1);
    // For a period of 100 samples the first window is tolerated from 97.96 to 104.39 and searched
    // from 96 to 106; the third is searched from 297 to 305.
    return {.first = lagWindow(note, 1, 2),
            .second = lagWindow(note, 2, 1),
            .third = third,
            .bin_estimated_floored = static_cast<int>(period),
            .pad = third.bin_end_check + window};
}

Note makeNote(int index) {
    Note note{.freq = freqs(index), .freq_lower = freqs(index - 1), .freq_upper = freqs(index + 1)};
    note.range_lower_autoCorr = std::lerp(note.freq, note.freq_lower, semitonesFlat);
    note.range_upper_autoCorr = std::lerp(note.freq, note.freq_upper, semitonesSharp);
    if (index >= firstCheckedNote && index <= lastCheckedNote) note.correct_note1 = set_checks_autoCorr(note);
    return note;
}

std::vector<Note> set_notes_struct() {
    std::vector<Note> notes;
    for (int index = firstTableNote; index <= lastTableNote; ++index) notes.push_back(makeNote(index));
    return notes;
}

}  // namespace

double freqs(int midiNote) {
    return 440 * std::exp2((midiNote - 69) / 12.0);
}

const Note& note(int midiNote) {
    static const std::vector<Note> notes = set_notes_struct();
    return notes.at(midiNote - firstTableNote);
}

const CheckRecord* checkRecordOf(int midiNote) {
    if (midiNote < firstCheckedNote || midiNote > lastCheckedNote) return nullptr;
    return &*note(midiNote).correct_note1;
}

}  // namespace pitch
