// The bunch chain and its rhythm steps: one written value for each bunch, fitted to the measure and the
// beat, and what cannot be written now left to a continuation bunch.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "sheet/engraver.h"
#include "sheet/glyphs.h"

namespace sheet {
namespace {

// Absorbs floating-point rounding wherever lengths or positions are compared, so a sum that lands
// a hair under a value or a bar line still counts as reaching it.
constexpr double tolerance = 1e-6;
// Lower bound for the ratio in adjust_most_short_to_possible_size: a sounding note has to cover at
// least this share of a value to be written as it.
constexpr double percent_stackato = 0.7;
constexpr double fillRatio = 0.77;
constexpr double longestBeamed = 768;

// One writable length with its glyphs. Values of an eighth and shorter share the quarter's head,
// so only flag tells them apart; restOffset becomes the rest's shift_vertical.
struct Value {
    double length;
    char32_t head;
    char32_t rest;
    int restOffset;
    int flag;  ///< 0 for none, else 1 for an eighth's
};

// Must stay sorted from longest to shortest, because the searches below take the first row that
// fits. quantisedValues counts rows from the top, so adding or removing a row above 64 means
// changing that count too.
constexpr std::array<Value, 18> values{{
    {12288, glyph::mc_note_DB_whole, glyph::mc_rest_DB_whole, 2, 0},
    {8192, glyph::mc_note_DB_whole, glyph::mc_rest_DB_whole, 2, 0},
    {6144, glyph::mc_note_whole, glyph::mc_rest_1o1, 2, 0},
    {4096, glyph::mc_note_whole, glyph::mc_rest_1o1, 2, 0},
    {3072, glyph::mc_note_1o2, glyph::mc_rest_1o2, 2, 0},
    {2048, glyph::mc_note_1o2, glyph::mc_rest_1o2, 2, 0},
    {1536, glyph::mc_note_1o4, glyph::mc_rest_1o4, 0, 0},
    {1024, glyph::mc_note_1o4, glyph::mc_rest_1o4, 0, 0},
    {768, glyph::mc_note_1o4, glyph::mc_rest_1o8, 0, 1},
    {512, glyph::mc_note_1o4, glyph::mc_rest_1o8, 0, 1},
    {384, glyph::mc_note_1o4, glyph::mc_rest_1o16, -1, 2},
    {256, glyph::mc_note_1o4, glyph::mc_rest_1o16, -1, 2},
    {192, glyph::mc_note_1o4, glyph::mc_rest_1o32, 0, 3},
    {128, glyph::mc_note_1o4, glyph::mc_rest_1o32, 0, 3},
    {96, glyph::mc_note_1o4, glyph::mc_rest_1o64, -1, 4},
    {64, glyph::mc_note_1o4, glyph::mc_rest_1o64, -1, 4},
    {48, glyph::mc_note_1o4, glyph::mc_rest_1o128, -2, 5},
    {32, glyph::mc_note_1o4, glyph::mc_rest_1o128, -2, 5},
}};

// Gives null for a length that is not a row of the table, for instance one clamped to what is left
// of a measure. Callers have to handle that case.
const Value* valueOf(double length) {
    const auto found = std::ranges::find_if(
        values, [length](const Value& value) { return std::abs(value.length - length) < tolerance; });
    return found == values.end() ? nullptr : &*found;
}

/// The quantisers choose among 12288 to 128, with 64 as their floor.
constexpr std::size_t quantisedValues = 14;

void setCharacterForRest(Bunch& bunch) {
    const Value* value = valueOf(bunch.duration);
    bunch.rest = value ? uni(value->rest) : "";
    bunch.isDot = isDotted(bunch.duration);
    bunch.shift_vertical = value ? value->restOffset : 0;
}

}  // namespace

// Rounds down to the longest value that fits, so 1000 gives 768. Below 32 it still returns 32, so
// the result can exceed the time passed in.
double adjust_measure_to_possible_size(double time) {
    for (const Value& value : values) {
        if (value.length <= time + tolerance) return value.length;
    }
    return values.back().length;
}

// This list has to match the dotted rows of the table, as the dot is decided here and the head
// there.
bool isDotted(double value) {
    for (const double dotted : {12288.0, 6144.0, 3072.0, 1536.0, 768.0, 384.0, 192.0, 96.0, 48.0}) {
        if (std::abs(value - dotted) < tolerance) return true;
    }
    return false;
}

// Accepts lengths between two rows and uses the next shorter one: 3500 takes the head of 3072.
// Anything under 32 falls back to the quarter's head.
std::string headFor(double value) {
    for (const Value& entry : values) {
        if (value >= entry.length - tolerance) return uni(entry.head);
    }
    return uni(glyph::mc_note_1o4);
}

int get_beam_value(double value) {
    const Value* entry = valueOf(value);
    return entry && value <= longestBeamed + tolerance ? entry->flag : 0;
}

void setRestGlyph(Bunch& bunch) {
    setCharacterForRest(bunch);
}

double Engraver::timeLeft(int staff) const {
    return measure_full_ - stv_[staff].timeline;
}

// Runs the steps in a fixed order, each relying on what the ones before left in the bunch and the
// stave. The bunch is worked on as a local copy and stored by place only at the end, so bunchAt
// cannot find it at this column until then.
void Engraver::build(int column, Bunch bunch, bool remains) {
    const int staff = bunch.channel;
    Stave& stave = stv_[staff];
    // A bunch never takes the place of another, nor of a bar line or a signature.
    while (!isFreeFor(column, staff)) ++column;

    // Beats count from 1. The tolerance keeps an onset that rounding left just short of a beat
    // from being counted in the beat before.
    bunch.beat = 1 + static_cast<int>(std::floor(stave.timeline / beat_length_to_beam_ + tolerance));
    bunch.beat_tuplet = 1 + static_cast<int>(std::floor(stave.timeline / quarter + tolerance));
    if (!score_.imported) check_tuplet_on_beat_end(staff, bunch.beat_tuplet, column, &bunch, remains);
    // After the triplet test, which may have deleted the bunch before.
    bunch.previous_bunch_index = stave.prev_MO_real_note_index;
    if (Bunch* previous = bunchAt(stave.prev_MO_real_note_index, staff)) previous->next_bunch_index = column;
    set_beam_properties(staff, bunch.beat);
    // combine_prev_remains_to_curr_bunch inserts by binary search, so the notes must be in pitch
    // order before it runs.
    std::ranges::stable_sort(bunch.notes, {}, &Pair::midi);
    add_small_rests_to_total_and_to_notes(bunch);
    combine_prev_remains_to_curr_bunch(bunch);
    last_note_fill_rests_to_end(bunch, remains);

    // Tested only after the held notes have been merged in: a bunch with no new onset but a note
    // still sounding is a continuation, not a rest.
    if (bunch.notes.empty()) {
        bunch_music_is_rest(bunch);
        place(column, std::move(bunch));
        return;
    }
    fill_notes_on_account_of_rests(bunch);
    analyze_single_notes(bunch);
    bunch.duration = adjust_most_short_to_possible_size(bunch, bunch.duration, false);
    extend_small_gap(bunch);
    adjust_most_short_to_measure(bunch);
    adjust_most_short_to_special_time_sig(bunch);
    // The fitting steps may return minimum_time_to_draw even when less is left, so this clamp
    // keeps the bunch inside the measure. Notes shorter than the written value are then raised to
    // it.
    bunch.duration = std::min(bunch.duration, timeLeft(staff));
    for (Pair& pair : bunch.notes) pair.length = std::max(pair.length, bunch.duration);
    for (SingleNote& note : bunch.full) note.duration = std::max(note.duration, bunch.duration);
    push_to_beam_group(staff, bunch, column);
    deal_notes_longer_than_length_of_bunch(bunch, column);
    set_circles_type(bunch);
    set_shift_of_accidentals(bunch);
    finish_bunch_settings(bunch, column);
    place(column, std::move(bunch));
}

void Engraver::place(int column, Bunch bunch) {
    auto& slot = columnAt(column).staves[bunch.channel];
    slot.clear();
    slot.push_back(std::move(bunch));
}

// Settles the small times that earlier bunches could not write. With 40 of undrawn rest and 16
// already lent to the bunch before, 24 is added to the total and to each note. A negative balance
// shortens only the total. It runs before held notes are merged, so their lengths are not changed.
bool Engraver::add_small_rests_to_total_and_to_notes(Bunch& bunch) {
    Stave& stave = stv_[bunch.channel];
    double amount = 0;
    if (stave.time_until_note_in_channel > 0) {
        amount += stave.time_until_note_in_channel;
        stave.time_until_note_in_channel = 0;
    }
    if (stave.previous_extended_time > 0) amount -= stave.previous_extended_time;
    if (stave.small_rests_convert_to_notes > 0) amount += stave.small_rests_convert_to_notes;
    if (stave.length_of_total_remains >= 0 && stave.length_of_total_remains < minimum_time_to_draw) {
        amount += stave.length_of_total_remains;
        stave.length_of_total_remains = 0;
    }
    if (amount > 0) {
        bunch.total_length += amount;
        for (Pair& pair : bunch.notes) pair.length += amount;
        stave.small_rests_convert_to_notes = 0;
    } else if (amount < 0) {
        bunch.total_length += amount;
    }
    return amount != 0;
}

// Carries notes still sounding from the bunch before into this one. If the same pitch is struck
// again, its entry is dropped and the tie on the earlier note is cancelled, since a tie would join
// two separate strokes. The earlier bunch is checked for null and its size before it is touched.
void Engraver::combine_prev_remains_to_curr_bunch(Bunch& bunch) {
    Stave& stave = stv_[bunch.channel];
    std::vector<Remains> kept;
    for (const Remains& entry : stave.remains_each_channel) {
        const bool restruck =
            std::ranges::any_of(bunch.notes, [&](const Pair& pair) { return pair.midi == entry.midi; });
        if (restruck) {
            Bunch* earlier = bunchAt(entry.column, bunch.channel);
            if (earlier && entry.note < static_cast<int>(earlier->full.size())) {
                earlier->full[entry.note].tie_start = false;
            }
            continue;
        }
        const auto place = std::ranges::upper_bound(bunch.notes, entry.midi, {}, &Pair::midi);
        bunch.notes.insert(place, Pair{entry.midi, entry.excess});
        kept.push_back(entry);
    }
    stave.remains_each_channel = std::move(kept);
}

// Stretches a final note to the end of the last measure. The change of state makes this happen
// once per staff, so a later bunch is not stretched again.
void Engraver::last_note_fill_rests_to_end(Bunch& bunch, bool remains) {
    Stave& stave = stv_[bunch.channel];
    if (found_last_measure_ && stave.last_note_in_channel_state == LastNote::last_note_no_next_onset &&
        (!remains || !hasTile_[bunch.channel])) {
        bunch.total_length = timeLeft(bunch.channel);
        stave.last_note_in_channel_state = LastNote::last_note_stretched;
    }
}

void Engraver::bunch_music_is_rest(Bunch& bunch) {
    Stave& stave = stv_[bunch.channel];
    const double r = bunch.total_length;
    bunch.is_rest_not_note = true;
    // Too short to draw: the time is saved for the next note bunch and the timeline stays put, so
    // that note starts where the silence began.
    if (r < minimum_time_to_draw) {
        stave.small_rests_convert_to_notes += std::max(0.0, r);
        stave.length_of_total_remains = 0;
        bunch.rest = "";
        bunch.timeline_start = bunch.timeline_end = stave.timeline_cumu;
        bunch.timeline = stave.timeline;
        return;
    }
    // A rest is rounded down with no staccato allowance: 1200 becomes 1024, and the other 176 goes
    // to length_of_total_remains below.
    bunch.duration = adjust_most_short_to_possible_size(bunch, r, true);
    align_most_short_to_beat(bunch);
    adjust_most_short_to_measure(bunch);
    adjust_most_short_to_special_time_sig(bunch);
    if (bunch.duration <= longestBeamed + tolerance && !stave.stave_beam_group.empty()) {
        stave.stave_beam_group.back().restAfter = true;
    }
    bunch.rest_is_part_of_group = false;
    bunch.duration = std::min(bunch.duration, timeLeft(bunch.channel));
    stave.length_of_total_remains = r - bunch.duration;
    bunch.is_only_rest_so_center = std::abs(bunch.duration - measure_full_) < tolerance;
    // Chosen only now, because the fitting steps above set a note head and may still change the
    // duration.
    setCharacterForRest(bunch);
    if (bunch.is_only_rest_so_center && measure_full_ < 2 * 4096) {
        // A measure of silence takes the whole rest, whatever its time signature.
        bunch.rest = uni(glyph::mc_rest_1o1);
        bunch.isDot = false;
        bunch.shift_vertical = 2;
    }
    bunch.max_shift_channel = 0;
    const double advance = std::min(r, bunch.duration);
    bunch.timeline = stave.timeline;
    bunch.is_start_of_bar = stave.timeline < measure_begin_ + tolerance;
    bunch.timeline_start = stave.timeline_cumu;
    bunch.timeline_end = stave.timeline_cumu + advance;
    stave.timeline += advance;
    stave.timeline_cumu += advance;
}

// Applies only when the total is itself a writable value. With a total of 1024, a note of 800
// passes the limit of 788.48 and is filled to 1024, while one of 780 keeps its length.
void Engraver::fill_notes_on_account_of_rests(Bunch& bunch) {
    if (!valueOf(bunch.total_length)) return;
    for (Pair& pair : bunch.notes) {
        if (pair.length > fillRatio * bunch.total_length && pair.length < bunch.total_length) {
            pair.length = bunch.total_length;
        }
    }
}

// Picks the longest value whose scaled length d reaches, and sets dot and head to match. A note of
// 720 in a slot of 1024 has ratio 0.703, so 1024 is written; one of 600 uses the floor of 0.7,
// fails 716.8 but reaches 537.6, and becomes 768. Rests use ratio 1.
double Engraver::adjust_most_short_to_possible_size(Bunch& bunch, double d, bool rest) {
    double left = timeLeft(bunch.channel);
    if (d > left + tolerance) {
        left = adjust_measure_to_possible_size(left);
        if (d > left) d = left;
    }
    double ratio = 1;
    if (!rest) {
        // No time of its own is left, so the infinite ratio rejects every row and the minimum is
        // written.
        if (bunch.total_length <= 0) {
            d = 0;
            ratio = std::numeric_limits<double>::infinity();
        } else {
            ratio = std::max(percent_stackato, d / std::min(bunch.total_length, left));
        }
    }
    double written = minimum_time_to_draw;
    for (std::size_t index = 0; index < quantisedValues; ++index) {
        if (d >= ratio * values[index].length - tolerance) {
            written = values[index].length;
            break;
        }
    }
    bunch.isDot = isDotted(written);
    bunch.head = headFor(written);
    return written;
}

// Shortens a rest that crosses a beat without ending on one; the cut part stays in the remainder.
// With beats of 1024, a rest of 1024 starting at 512 is cut to 512.
void Engraver::align_most_short_to_beat(Bunch& bunch) {
    const double beat = measure_full_ / numerator_;
    const double q = std::fmod(stv_[bunch.channel].timeline, beat);
    const double toBoundary = beat - q;
    const bool endsOffBeat = std::fmod(q + bunch.duration, beat) > tolerance;
    if (!endsOffBeat || toBoundary >= bunch.duration - tolerance) return;
    bunch.duration = adjust_most_short_to_possible_size(bunch, toBoundary, true);
    // From 384 the beat is 640 away, and 512 is the longest value that fits. As 512 exceeds the
    // remaining 128, 128 is written first, and a following 512 then ends on the beat.
    if (std::abs(bunch.duration - toBoundary) > tolerance && bunch.duration > toBoundary - bunch.duration) {
        // The shorter piece comes first, so that the longer one ends on the beat.
        bunch.duration = adjust_most_short_to_possible_size(bunch, toBoundary - bunch.duration, true);
    }
}

// Turns a short dotted value into the next plain one when that overshoots by less than 32. With
// 384 written in a total of 490, 512 overshoots by 22: it is written, and the 22 is taken from the
// next bunch's total.
void Engraver::extend_small_gap(Bunch& bunch) {
    constexpr double largestGap = 32;
    constexpr double longestExtended = 384;
    if (score_.imported) return;
    Stave& stave = stv_[bunch.channel];
    // Saved before the reset, because deal_notes_longer_than_length_of_bunch still needs the time
    // lent by the previous bunch.
    bunch.save_previous_extended_time = stave.previous_extended_time;
    stave.previous_extended_time = 0;
    if (!bunch.isDot || bunch.duration > longestExtended + tolerance) return;
    const double plain = bunch.duration * 4 / 3;
    if (plain > bunch.total_length && plain - bunch.total_length < largestGap) {
        bunch.duration = plain;
        bunch.isDot = false;
        stave.previous_extended_time = plain - bunch.total_length;
        bunch.total_length = plain;
    }
}

// Takes the longest quantised value that fits before the bar line. With less than 128 left it
// gives the minimum, which may still be too long, so both callers clamp afterwards.
void Engraver::adjust_most_short_to_measure(Bunch& bunch) {
    const double left = timeLeft(bunch.channel);
    if (bunch.duration <= left + tolerance) return;
    double fitted = minimum_time_to_draw;
    for (std::size_t index = 0; index < quantisedValues; ++index) {
        if (values[index].length <= left + tolerance) {
            fitted = values[index].length;
            break;
        }
    }
    bunch.duration = fitted;
    bunch.isDot = isDotted(fitted);
    bunch.head = headFor(fitted);
}

// A 9/8 measure lasts 4608, which would be written as 4096 and leave 512. Cutting to 3072 at the
// start of the measure leaves 1536, so both pieces are dotted.
void Engraver::adjust_most_short_to_special_time_sig(Bunch& bunch) {
    constexpr double dottedHalf = 3072;
    if (numerator_ == 9 && denominator_ == 8 && stv_[bunch.channel].timeline < tolerance &&
        bunch.duration > dottedHalf) {
        bunch.duration = dottedHalf;
        bunch.isDot = true;
        bunch.head = uni(glyph::mc_note_1o2);
    }
}

// Rebuilds the list of held notes from scratch. A note of 1536 in a bunch of 1024 starts a tie and
// leaves 512; an excess under the minimum is dropped. The column and the index into full let
// combine_prev_remains_to_curr_bunch find the note again.
void Engraver::deal_notes_longer_than_length_of_bunch(Bunch& bunch, int column) {
    Stave& stave = stv_[bunch.channel];
    stave.remains_each_channel.clear();
    for (std::size_t index = 0; index < bunch.full.size(); ++index) {
        SingleNote& note = bunch.full[index];
        const double excess = note.duration - bunch.duration - bunch.save_previous_extended_time;
        if (excess >= minimum_time_to_draw - tolerance) {
            note.tie_start = true;
            stave.remains_each_channel.push_back({note.midi_num, excess, column, static_cast<int>(index)});
        }
    }
}

void Engraver::finish_bunch_settings(Bunch& bunch, int column) {
    Stave& stave = stv_[bunch.channel];
    const double advance = std::min(bunch.total_length, bunch.duration);
    bunch.timeline_start = stave.timeline_cumu;
    bunch.timeline_end = stave.timeline_cumu + advance;
    bunch.timeline = stave.timeline;
    bunch.is_start_of_bar = stave.timeline < measure_begin_ + tolerance;
    stave.timeline += advance;
    stave.timeline_cumu += advance;
    double leftover = bunch.total_length - bunch.duration;
    // A remainder too small to draw must not straddle the bar. At 4080 of 4096 with 40 left over,
    // the timeline moves up 16 to the bar line and 24 is carried on.
    if (leftover < minimum_time_to_draw && stave.timeline + leftover > measure_full_ + tolerance) {
        const double toBar = measure_full_ - stave.timeline;
        stave.timeline_cumu += toBar;
        stave.timeline = measure_full_;
        leftover -= toBar;
    }
    stave.length_of_total_remains = leftover;
    bunch.beamed = false;
    bunch.flagged = bunch.duration <= longestBeamed + tolerance;
    bunch.max_shift_channel = bunch.max_real_shift;
    bunch.count_spaces_to_si = count_spaces_to_si_;
    bunch.space_highest = space_highest_ - 3;
    bunch.space_lowest = space_lowest_ - 3;
    // Set for notes and not for rests, so the previous and next links between bunches skip over
    // silence.
    stave.prev_MO_real_note_index = column;
    bunch.flag = get_flag_direction(bunch.duration, count_spaces_to_si_ >= 0);
}

// Relies on the flag glyphs being consecutive code points in each direction: 256 has flag 2 and
// takes the one after the eighth's. Quarters, longer values and lengths outside the table get an
// empty string.
std::string get_flag_direction(double value, bool down) {
    const Value* entry = valueOf(value);
    const int flag = entry && value < quarter - tolerance ? entry->flag : 0;
    if (flag == 0) return "";
    return uni((down ? glyph::mc_flag_low_1o8 : glyph::mc_flag_high_1o8) + static_cast<char32_t>(flag - 1));
}

}  // namespace sheet
