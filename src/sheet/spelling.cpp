// The pitch steps of the bunch chain: each note's letter, accidental, staff step and name, where a tie
// that ends on it is drawn, heads moved aside for seconds, and the columns of a chord's accidentals.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

#include "sheet/engraver.h"
#include "sheet/glyphs.h"
#include "sheet/keys.h"

namespace sheet {
namespace {

// Steps count staff positions with middle C at -3 on the treble staff, so the B above it lands on
// 3, the middle line.
constexpr std::array<int, 7> letterSteps{-3, -2, -1, 0, 1, 2, 3};
constexpr std::array<const char*, 7> letterNames{"C", "D", "E", "F", "G", "A", "B"};
// Brings bass notes into the treble's numbering: MIDI 50, the D below middle C, becomes -2 - 7 +
// 12 = 3, the middle line of the bass staff.
constexpr int bassClefSteps = 12;
constexpr int middleLine = 3;

std::string signOf(int sign) {
    switch (sign) {
        case -1: return "\u00BE";
        case 1: return "\u00BD";
        case 0: return "\u00BC";
        default: return "";
    }
}

std::string accidentalGlyph(int sign) {
    return uni(sign < 0   ? glyph::mc_accidental_flat
               : sign > 0 ? glyph::mc_accidental_sharp
                          : glyph::mc_accidental_natural);
}

// The staff's own lines lie on steps -1 to 7, so ledger lines begin at -3 and at 9. Step -5 gives
// floor(2.5 - 0.5) = 2 lines, and step 10 gives floor(5 - 0.5) - 3 = 1.
int ledgerLinesOf(int step) {
    if (step <= -3) return static_cast<int>(std::floor(-step / 2.0 - 0.5));
    if (step >= 9) return static_cast<int>(std::floor(step / 2.0 - 0.5)) - 3;
    return 0;
}

}  // namespace

// Needs at least one note, in rising pitch, because the first and last are taken as the lowest and
// highest. Those bounds and the reset totals must be ready before the loop, where the helpers read
// them or add to them.
void Engraver::analyze_single_notes(Bunch& bunch) {
    Stave& stave = stv_[bunch.channel];
    bunch.is_rest_not_note = false;
    bunch.midi_lowest = bunch.notes.front().midi;
    bunch.midi_highest = bunch.notes.back().midi;
    count_spaces_to_si_ = 0;
    space_highest_ = -1000;
    space_lowest_ = 1000;
    bunch.full.clear();
    for (const Pair& pair : bunch.notes) {
        SingleNote note{
            .index_real_note = index_real_notes_++, .midi_num = pair.midi, .duration = pair.length};
        note.tied_end = std::ranges::any_of(stave.remains_each_channel,
                                            [&](const Remains& entry) { return entry.midi == pair.midi; });
        get_spaces_note_depends_on_key(note, stave, bunch.notes.size() <= 1);
        bunch.full.push_back(note);
        // Follows the step calculation, because a lone note's tie picks its side from
        // count_spaces_to_si_.
        if (note.tied_end) set_tie_place(bunch, bunch.full.back());
    }
    bunch.duration = std::ranges::min(bunch.notes, {}, &Pair::length).length;
}

// Compares the note with the outer notes of the channel's previous bunch; without such notes
// tie_place stays as it was. After a chord of 60, 64 and 67, a lone 60 ties below, a lone 64 in
// the middle, and a lone 67 by its side of the middle line.
void Engraver::set_tie_place(Bunch& bunch, SingleNote& note) {
    const Bunch* previous = bunchAt(stv_[bunch.channel].prev_MO_real_note_index, bunch.channel);
    if (!previous || previous->full.empty()) return;
    const bool single = bunch.notes.size() == 1;
    if (single && previous->midi_highest == note.midi_num) {
        note.tie_place = count_spaces_to_si_ >= 0 ? TiePlace::tie_above : TiePlace::tie_below;
    } else if (note.midi_num == bunch.midi_highest && previous->midi_highest == note.midi_num) {
        note.tie_place = TiePlace::tie_above;
    } else if (note.midi_num == bunch.midi_lowest && previous->midi_lowest == note.midi_num) {
        note.tie_place = TiePlace::tie_below;
    } else {
        note.tie_place = TiePlace::tie_middle;
    }
}

// Tries the pitch class in the key's row, then among the naturals, and at last as a sharp on the
// natural below. The accidentals in force are kept in stave.marks under the pitch that the key
// gives to that staff position, so a sign covers repeats of its note but not the same letter in
// another octave.
void Engraver::get_spaces_note_depends_on_key(SingleNote& note, Stave& stave, bool single) {
    const int m = note.midi_num;
    const int c = m % 12;
    note.isSingleNote = single;
    int letter = 0;
    int natural = m;  ///< the note without its sign, which sets the octave
    int sign = 0;
    bool hasSign = false;
    // The end of a tie repeats no accidental, and changes none for the notes after it.
    std::optional<std::pair<std::array<int, 150>, std::size_t>> before;
    if (note.tied_end) before.emplace(stave.marks, stave.marked.size());

    const auto inKey = std::ranges::find(keyRow_, c);
    if (inKey != keyRow_.end()) {
        letter = static_cast<int>(inKey - keyRow_.begin());
        const int a = keyRow_[letter] - diatonic_vals[letter];
        // A sign that crosses the octave gives a difference of 11: C flat is 11 - 0, B sharp is 0
        // - 11.
        sign = a == 11 ? -1 : a == -11 ? 1 : a;
        hasSign = sign != 0;
        natural = m - sign;
        if (stave.marks[m] != 0) {
            // The sign of the key comes back after an accidental of this measure.
            note.accidental_val = sign;
            note.accidental = accidentalGlyph(sign);
            note.accidental_show = true;
            hasSign = true;
            stave.marks[m] = 0;
        }
    } else {
        const auto plain = std::ranges::find(diatonic_vals, c);
        if (plain != diatonic_vals.end()) {
            letter = static_cast<int>(plain - diatonic_vals.begin());
            // A white key outside the key cancels the key's own sign. In G major F natural, 65,
            // stores -1 under 66, so the next F sharp finds the mark and shows its sharp again.
            const int mark = key_ > 0 ? -1 : 1;
            const int own = m - mark;
            note.accidental_val = 0;
            note.accidental_show = stave.marks[own] != mark;
            stave.marks[own] = mark;
            stave.marked.push_back(own);
            sign = 0;
        } else {
            // A black key outside the key is written as a sharp, in flat keys too.
            letter = static_cast<int>(std::ranges::find(diatonic_vals, c - 1) - diatonic_vals.begin());
            // In C major F sharp, 66, stores 1 under 65: a second 66 then shows no sign, and a
            // later 65 gets a natural.
            const int own = m - 1;
            note.accidental_val = 1;
            note.accidental_show = stave.marks[own] != 1;
            stave.marks[own] = 1;
            stave.marked.push_back(own);
            sign = 1;
            natural = m - 1;
        }
        hasSign = true;
        note.accidental = accidentalGlyph(sign);
    }
    if (before) {
        // Both go back together, so that a later note which is struck anew still shows the sign it
        // needs.
        stave.marks = before->first;
        stave.marked.resize(before->second);
        note.accidental_show = false;
    }

    // The unsigned note decides the octave: C flat, 59, counts as 60 and is placed as a C, while B
    // sharp, 60, counts as 59 and is placed with the B below.
    const int octave = natural / 12 - 5;
    int step = letterSteps[letter] + 7 * octave;
    if (stave.staves_clef == Clef::clef_bass) step += bassClefSteps;
    note.spaces_vertical = step;
    note.noteName = std::string(letterNames[letter]) + (hasSign ? signOf(sign) : "");
    count_spaces_to_si_ += step - middleLine;
    space_highest_ = std::max(space_highest_, step);
    space_lowest_ = std::min(space_lowest_, step);
    note.ledger_lines = ledgerLinesOf(step);
}

// Prepares two alternatives for heads one step apart: the left shift moves the lower head of a
// pair, the right shift the upper. A head beside one that has moved stays in place, so a cluster
// alternates: of steps 0, 1 and 2, each pass moves only the middle one.
void Engraver::set_circles_type(Bunch& bunch) {
    auto& notes = bunch.full;
    const int count = static_cast<int>(notes.size());
    for (int index = count - 2; index >= 0; --index) {
        if (notes[index + 1].spaces_vertical - notes[index].spaces_vertical == 1 &&
            notes[index + 1].shift_circle_left == 0) {
            notes[index].shift_circle_left = -1;
        }
    }
    for (int index = 1; index < count; ++index) {
        if (notes[index].spaces_vertical - notes[index - 1].spaces_vertical == 1 &&
            notes[index - 1].shift_circle_right == 0) {
            notes[index].shift_circle_right = 1;
        }
    }
}

// Column 0 means no sign; shown signs start in column 1. A sign at most five steps below another
// in its column moves to a higher column. With signs on steps 0, 2 and 4, the first pass moves 0
// and 2 to column 2, the second moves 0 to column 3, and the third moves nothing, which ends the
// loop.
void Engraver::set_shift_of_accidentals(Bunch& bunch) {
    constexpr int nearest = 5;
    auto& notes = bunch.full;
    bunch.max_real_shift = 0;
    for (SingleNote& note : notes) {
        note.shift_sign = note.accidental_show && note.accidental_val != noAccidental ? 1 : 0;
        bunch.max_real_shift = std::max(bunch.max_real_shift, note.shift_sign);
    }
    bool moved = true;
    for (int column = 1; moved; ++column) {
        moved = false;
        // Runs from the top down, so that a higher sign which has just left the column no longer
        // crowds those below it.
        for (int index = static_cast<int>(notes.size()) - 1; index >= 0; --index) {
            if (notes[index].shift_sign != column) continue;
            int crowding = 0;
            for (int higher = index + 1; higher < static_cast<int>(notes.size()); ++higher) {
                if (notes[higher].shift_sign == column &&
                    notes[higher].spaces_vertical - notes[index].spaces_vertical <= nearest) {
                    ++crowding;
                }
            }
            if (crowding > 0) {
                notes[index].shift_sign += crowding;
                moved = true;
                bunch.max_real_shift = std::max(bunch.max_real_shift, notes[index].shift_sign);
            }
        }
    }
}

}  // namespace sheet
