// The engraved song: columns of music objects in time order, and the table of its measures.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "sheet/score.h"

namespace sheet {

enum class Clef { clef_treble = 0, clef_bass = 1 };
enum class TiePlace { tie_above = 0, tie_middle = 1, tie_below = 2 };

/// No accidental is needed: the note belongs to the key.
constexpr int noAccidental = -9;

/// One note of a chord.
struct SingleNote {
    int index_real_note = 0;
    int midi_num = 60;
    double duration = 0;  ///< sounding length
    bool tie_start = false;
    bool tied_end = false;
    TiePlace tie_place = TiePlace::tie_middle;

    bool isSingleNote = true;
    bool accidental_show = false;
    int accidental_val = noAccidental;  ///< -1 flat, 0 natural, 1 sharp
    std::string accidental;
    int shift_sign = 0;  ///< accidental column, 1 next to the head
    int shift_circle_left = 0;
    int shift_circle_right = 0;
    int spaces_vertical = 0;  ///< staff step, 3 on the middle line
    std::string noteName;
    int ledger_lines = 0;
};

/// What one staff shows in one column: a chord, a rest, or a tied continuation.
struct Bunch {
    int channel = 0;  ///< the staff
    double total_length = 0;
    std::vector<Pair> notes;
    int previous_bunch_index = 0;  ///< column of the staff's bunch of notes before; 0 for none
    int next_bunch_index = 0;
    int beat = 1;
    int beat_tuplet = 1;

    bool is_rest_not_note = false;
    std::vector<SingleNote> full;  ///< lowest first
    int midi_lowest = 0;
    int midi_highest = 0;
    double duration = 0;  ///< the written value
    bool isDot = false;
    std::string head;
    std::string rest;  ///< empty when the rest is not written
    int shift_vertical = 0;
    bool rest_is_part_of_group = false;
    int index_of_first_of_group = 0;
    bool is_only_rest_so_center = false;
    double save_previous_extended_time = 0;
    int max_real_shift = 0;
    double timeline_start = 0;  ///< lit from here
    double timeline_end = 0;    ///< up to here
    double timeline = 0;        ///< where it starts in its measure
    bool is_start_of_bar = false;
    bool flagged = false;
    int max_shift_channel = 0;
    int count_spaces_to_si = 0;
    int space_highest = 0;  ///< from the middle line
    int space_lowest = 0;
    std::string flag;

    // A beam group, once it is closed.
    bool beamed = false;
    double count_from_si_average = 0;
    int space_highest_beam_group = 0;
    int space_lowest_beam_group = 0;
    int beam_direction = 0;
    int common_beam_value = 1;
    int max_beam_value = 1;
    int private_beam_value = 1;
    bool next_is_rest = false;
    bool is_tuplet = false;
    bool in_triplet = false;  ///< rewritten as a member of a triplet, rest or note
    bool first = false;
    bool last = false;
    std::vector<int> all_MO_indexes;

    // Set by the layout.
    bool has_add_halves = false;
    double add_halves = 0;
    double x1_par = 0;
    double y1_par = 0;
    double notes_start_tie = 0;
    double notes_start_tie_mid_circle = 0;
};

/// The bunches of a column, by staff; a staff may have none.
struct BunchColumn {
    std::vector<std::vector<Bunch>> staves;  ///< each empty or one bunch

    Bunch* at(int staff) {
        return staff < static_cast<int>(staves.size()) && !staves[staff].empty() ? &staves[staff][0]
                                                                                 : nullptr;
    }
    const Bunch* at(int staff) const { return const_cast<BunchColumn*>(this)->at(staff); }
};

enum class LineType { line_type_normal = 0, line_type_final = 2 };

struct music_line {
    LineType line_type = LineType::line_type_normal;
    int measure_number = 1;  ///< the measure that it opens
};

struct music_clef {
    std::vector<Clef> new_array_staves;
};

struct music_key {
    int key_signature_value = 0;
};

struct music_time {
    int num_up = 4;
    int num_down = 4;
};

using MusicObject = std::variant<BunchColumn, music_line, music_clef, music_key, music_time>;

/// A row of the measure table.
struct Measure {
    double bar_start = 0;
    double bar_end = 0;
    int bar_draw_index = 0;  ///< display item of the bar line that opens it
    double bar_x = 0;
    std::vector<Clef> bar_clefs;
    bool bar_new_key = false;
    int bar_key = 0;
};

struct Engraving {
    std::vector<MusicObject> music_object;
    /// Row m is measure m; row 0 stands for nothing, and the row after the last holds the final bar line.
    std::vector<Measure> barlines_info;
    double timeLine_game_END = 0;
    int staves = 1;
    std::vector<int> channels;

    int lastMeasure() const { return static_cast<int>(barlines_info.size()) - 2; }
};

}  // namespace sheet
