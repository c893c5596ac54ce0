/*
 * Lays a song out as one row of objects, in which bar lines, clefs, signatures and columns of
 * bunches share a single index, together with a table of measures. A run writes the opening
 * signatures, takes the onsets in order and then closes the last measure. Staves advance on their
 * own timelines, while index_ and stave_timeline_smallest_ hold the column and the earliest
 * position they share. Before new bunches are placed, a full measure is closed and earlier
 * leftovers are written, because both steps move the timelines and columns from which the new
 * bunches start.
 */
#include "sheet/engraver.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "sheet/keys.h"
#include "sheet/reading.h"

namespace sheet {
namespace {

/// Times that should meet, but come out of divisions.
constexpr double tolerance = 1e-6;

// Leans toward the clef in force, so a part around middle C does not flip from bar to bar. Notes
// 55, 60 and 62 average 59: a treble staff stays treble because 62 is not below middle C, and a
// bass staff stays bass because 55 is.
Clef chooseClef(Clef current, const std::vector<int>& notes) {
    constexpr std::size_t fewest = 3;
    constexpr double trebleAverage = 66;
    constexpr double bassAverage = 54;
    constexpr int middleC = 60;
    if (notes.size() < fewest) return current;
    double sum = 0;
    for (const int note : notes) sum += note;
    const double average = sum / static_cast<double>(notes.size());
    const auto [lowest, highest] = std::ranges::minmax(notes);
    if (average >= trebleAverage) return Clef::clef_treble;
    if (average <= bassAverage) return Clef::clef_bass;
    if (current == Clef::clef_treble && highest < middleC) return Clef::clef_bass;
    if (current == Clef::clef_bass && lowest >= middleC) return Clef::clef_treble;
    return current;
}

}  // namespace

Engraving engrave(const Score& score, const std::function<void(const std::string&)>& complain) {
    return Engraver(readPlayed(score), complain).run();
}

Engraver::Engraver(const Score& score, std::function<void(const std::string&)> complain)
    : score_(score), complain_(std::move(complain)), stv_(static_cast<std::size_t>(score.staves())) {
    // Calling an empty std::function throws, so a silent one takes its place and later calls need
    // no test.
    if (!complain_) complain_ = [](const std::string&) {};
    out_.staves = score.staves();
    out_.channels = score.channels;
    // This entry stands before the first measure: it gives the first bar line a previous measure
    // to compare with, and a table of size 1 tells close() that no measure has ended yet.
    out_.barlines_info.emplace_back();
    if (stv_.size() >= 2) stv_[1].staves_clef = Clef::clef_bass;
    keyRow_ = map_key_sig_midi_vals(0);
    // Each staff waits until its first onset. A staff without notes keeps a wait of 0 and so gets
    // no opening rest.
    for (int staff = 0; staff < score.staves(); ++staff) {
        for (const Onset& onset : score_.onsets) {
            if (staff < static_cast<int>(onset.notes.size()) && !onset.notes[staff].empty()) {
                stv_[staff].time_until_note_in_channel = onset.time;
                break;
            }
        }
    }
}

Engraving Engraver::run() {
    if (stv_.empty()) return out_;
    open();
    for (section_ = 0; section_ < static_cast<int>(score_.onsets.size()); ++section_) {
        if (measure_number_ > mostMeasures) {
            complain_("The song is too long to be written whole.");
            break;
        }
        engraveSection(section_);
    }
    // The loop can end with section_ one past the last onset, yet closing a measure still reads
    // the onset at section_ to choose clefs, so it steps back to a valid index.
    section_ = std::max(0, section_ - 1);
    close();
    // The result is moved out, so an engraver is good for one run.
    return std::move(out_);
}

void Engraver::open() {
    const bool usable = isUsableTime(score_.numerator, score_.denominator);
    applyTime(usable ? score_.numerator : 4, usable ? score_.denominator : 4);
    // applyTime has just cleared this flag, and without it execute_music_time would write no
    // opening signature.
    needs_update_ = true;
    determine_clefs_next_measure(true);
    execute_music_line(1);
    execute_music_key(std::clamp(score_.key, -mostSigns, mostSigns));
    execute_music_time(numerator_, denominator_);
    beginBars();

    // A song that waits before its first note opens every staff with rests.
    if (score_.leadingSilence - stv_[0].timeline_cumu > minimum_time_to_draw) {
        // These rests use up the waits, which are then set to 0 so that engraveSection does not
        // write the same silence again.
        std::vector<std::pair<int, Bunch>> entries;
        for (int staff = 0; staff < score_.staves(); ++staff) {
            entries.push_back(
                {staff, Bunch{.channel = staff, .total_length = stv_[staff].time_until_note_in_channel}});
            stv_[staff].time_until_note_in_channel = 0;
        }
        section_ = 0;
        hasTile_.assign(stv_.size(), false);
        execute_bunch(std::move(entries));
    }
}

// Decides where the first measure starts. For a short measure the timelines begin partway: with a
// full measure of 4096 and 1024 of silence they start at 3072, so the bar fills after 1024.
void Engraver::beginBars() {
    // The opening signature stands before the first note: what comes before it is silence.
    const double from = score_.barsFrom;
    switch (beforeTheOpening(from, measure_full_, measure_full_ / numerator_)) {
        case Before::fromTheStart: return;
        case Before::nothing:
            for (Stave& stave : stv_) {
                // The silence is skipped rather than written: the song clock jumps to the opening
                // and the waits shrink by the same amount, never below 0.
                stave.timeline_cumu = from;
                stave.time_until_note_in_channel = std::max(0.0, stave.time_until_note_in_channel - from);
            }
            return;
        case Before::shortMeasure: break;
    }
    // Else the silence is a short measure of rests, the end of a whole one.
    measure_begin_ = measure_full_ - from;
    for (Stave& stave : stv_) stave.timeline = measure_begin_;
    stave_timeline_smallest_ = measure_begin_;
}

// Looks strictly after `section` and returns -1 when the staff has no further notes. An onset may
// list fewer staves than the score has, hence the size test.
double Engraver::nextOnsetOf(int staff, int section) const {
    for (std::size_t later = static_cast<std::size_t>(section) + 1; later < score_.onsets.size(); ++later) {
        const Onset& onset = score_.onsets[later];
        if (staff < static_cast<int>(onset.notes.size()) && !onset.notes[staff].empty()) return onset.time;
    }
    return -1;
}

// Makes at most one bunch per staff. A staff that neither plays here nor waits for its first note
// gets none, since its earlier bunch already reaches to its next onset.
void Engraver::engraveSection(int section) {
    const Onset& onset = score_.onsets[section];
    std::vector<std::pair<int, Bunch>> entries;
    hasTile_.assign(stv_.size(), false);
    for (int staff = 0; staff < score_.staves(); ++staff) {
        Stave& stave = stv_[staff];
        const bool plays = staff < static_cast<int>(onset.notes.size()) && !onset.notes[staff].empty();
        if (plays) {
            hasTile_[staff] = true;
            double next = nextOnsetOf(staff, section);
            if (next < 0) {
                stave.last_note_in_channel_state = LastNote::last_note_no_next_onset;
                // The last bunch runs to the end of the song; the maximum keeps its length from
                // going negative when the onset lies beyond totalTime.
                next = std::max(score_.totalTime, onset.time);
            }
            entries.push_back(
                {staff,
                 Bunch{.channel = staff, .total_length = next - onset.time, .notes = onset.notes[staff]}});
        } else if (stave.time_until_note_in_channel > 0) {
            entries.push_back(
                {staff, Bunch{.channel = staff, .total_length = stave.time_until_note_in_channel}});
            stave.time_until_note_in_channel = 0;
        }
    }
    if (!entries.empty()) execute_bunch(std::move(entries), onset.time);
}

// Moves the staves that are a sliver short of the bar line onto it and adjusts their new bunches
// to match. Returns true when a staff moved, after which the caller must close the measure before
// placing anything.
bool Engraver::startOnTheDownbeat(std::vector<std::pair<int, Bunch>>& entries, double onset) {
    // The bar ends at the same time on every staff.
    const Stave& first = stv_[0];
    const double barEnd = first.timeline_cumu + timeLeft(0);
    // With a bar end of 4096, an onset at 4032 or earlier belongs to this bar; one at 4040 may
    // count as the next downbeat.
    if (onset <= barEnd - minimum_time_to_draw) return false;
    // The bunch of a staff that waits still has time to be written in.
    std::vector<bool> waits(stv_.size(), false);
    for (const auto& [staff, bunch] : entries) {
        // Length plus onset is where the bunch ends, so this asks for at least 64 beyond the bar
        // line. An onset at 4090 with length 1024 leaves 1018.
        waits[staff] = !bunch.notes.empty() && bunch.total_length + onset - barEnd >= minimum_time_to_draw;
    }
    // Both the onset and what the staff carries to it are off by less than can be written.
    const auto starts = [&](int staff) {
        const Stave& stave = stv_[staff];
        return waits[staff] && stave.timeline < measure_full_ - tolerance &&
               barEnd - stave.timeline_cumu < 2 * minimum_time_to_draw &&
               stave.length_of_total_remains < minimum_time_to_draw;
    };
    // Only when every staff comes to the bar line now can a staff wait at it.
    for (int staff = 0; staff < score_.staves(); ++staff) {
        // This check finishes for the whole score before anything is changed, so a refusal leaves
        // the staves as they were.
        const Stave& stave = stv_[staff];
        const bool reaches = stave.timeline >= measure_full_ - tolerance ||
                             stave.timeline_cumu + stave.length_of_total_remains >= barEnd - tolerance;
        if (!starts(staff) && !reaches) return false;
    }
    bool moved = false;
    for (auto& [staff, bunch] : entries) {
        if (!starts(staff)) continue;
        moved = true;
        Stave& stave = stv_[staff];
        // A note that sounds on into the gap stays in its bar, unless it sounds on well past the bar line.
        const double gap = barEnd - stave.timeline_cumu;
        // With a gap of 6, an excess of 100 becomes 94 and stays, while an excess of 6 becomes 0
        // and is dropped. Its tie must go too, or it would lead to no note.
        std::erase_if(stave.remains_each_channel, [&](Remains& entry) {
            entry.excess -= gap;
            if (entry.excess >= minimum_time_to_draw - tolerance) return false;
            Bunch* earlier = bunchAt(entry.column, staff);
            if (earlier && entry.note < static_cast<int>(earlier->full.size())) {
                earlier->full[entry.note].tie_start = false;
            }
            return true;
        });
        stave.timeline_cumu = barEnd;
        stave.timeline = measure_full_;
        stave.length_of_total_remains = 0;
        stave.small_rests_convert_to_notes = 0;
        stave.previous_extended_time = 0;
        stave.time_until_note_in_channel = 0;
        // The bunch now starts at the bar line but must end where it did. For an onset at 4090 and
        // a bar end of 4096 the shift is -6, and a length of 1024 becomes 1018.
        const double shift = onset - barEnd;
        bunch.total_length += shift;
        for (Pair& pair : bunch.notes) pair.length = std::max(0.0, pair.length + shift);
    }
    return moved;
}

void Engraver::execute_bunch(std::vector<std::pair<int, Bunch>> bunches, double onset) {
    barline_suspect_check_timeline();
    execute_bunches_from_remains();
    if (onset >= 0 && startOnTheDownbeat(bunches, onset)) {
        // The moved staves now fill their measure, so the bar line and any leftovers that cross it
        // have to be written before the new bunches.
        barline_suspect_check_timeline();
        execute_bunches_from_remains();
    }
    execute_bunches_from_new_info(std::move(bunches));
    increase_index_if_all_chans_done();
    stave_timeline_smallest_ = std::ranges::min_element(stv_, {}, &Stave::timeline)->timeline;
}

void Engraver::close() {
    barline_suspect_check_timeline();
    execute_bunches_from_remains();
    // Pending triplets and beams are settled from the timelines as the music left them, before
    // finish_last_measure fills the bar and resets them.
    set_tuplet_and_beams_after_last_bar();
    // A song always shows one whole measure at least.
    const bool open =
        std::ranges::any_of(stv_, [](const Stave& stave) { return stave.timeline > tolerance; }) ||
        out_.barlines_info.size() == 1;
    if (open) {
        finish_last_measure();
        for (int staff = 0; staff < score_.staves(); ++staff)
            set_beam_group(staff, stv_[staff].stave_beam_group);
    }
    out_.timeLine_game_END = stv_[0].timeline_cumu;
    // The index was set by execute_music_line, which open() has called at least once, so the
    // object there is a bar line.
    std::get<music_line>(out_.music_object[index_of_last_line_]).line_type = LineType::line_type_final;
    // Signatures that fall on the final bar line open nothing.
    const auto after = out_.music_object.begin() + index_of_last_line_ + 1;
    // Objects that are not bunch columns count as empty here, so a key written at the final bar
    // line is removed, but a single bunch after it keeps the whole tail.
    const bool onlyEmpty = std::all_of(after, out_.music_object.end(), [](const MusicObject& object) {
        const auto* column = std::get_if<BunchColumn>(&object);
        return !column || std::ranges::all_of(column->staves, [](const auto& slot) { return slot.empty(); });
    });
    if (onlyEmpty) out_.music_object.erase(after, out_.music_object.end());
}

// Ends the measure once every staff has filled it, and otherwise does nothing. The order matters:
// a clef change is written before the bar line, the time and key after it, and the table entry
// records the clefs and key of the measure that is ending.
void Engraver::barline_suspect_check_timeline() {
    const bool full = std::ranges::all_of(
        stv_, [this](const Stave& stave) { return stave.timeline >= measure_full_ - tolerance; });
    if (!full) return;

    determine_clefs_next_measure(false);
    execute_music_line(measure_number_ + 1);
    for (Stave& stave : stv_) stave.timeline = 0;
    stave_timeline_smallest_ = 0;
    // Must be taken before a time change alters measure_full_. A short first measure that began at
    // 3072 of 4096 gets length 1024; the exchange resets the start, so later measures count in
    // full.
    const double closingLength = measure_full_ - std::exchange(measure_begin_, 0);
    check_if_time_sig_changes();

    const Measure& previous = out_.barlines_info.back();
    const bool newKey = measure_number_ == 1 || key_ != previous.bar_key;
    std::vector<Clef> clefs;
    clefs.reserve(stv_.size());
    for (const Stave& stave : stv_) clefs.push_back(stave.staves_clef);
    const double end = stv_[0].timeline_cumu;
    out_.barlines_info.push_back({.bar_start = end - closingLength,
                                  .bar_end = end,
                                  .bar_clefs = clefs,
                                  .bar_new_key = newKey,
                                  .bar_key = key_});
    // The new clefs take force only now, after the closing measure has stored its own.
    for (std::size_t staff = 0; staff < stv_.size(); ++staff) {
        stv_[staff].staves_clef = clef_determined_next_measure_[staff];
    }
    check_if_key_sig_changes();
    ++measure_number_;
    if (!found_last_measure_ && score_.totalTime - end <= measure_full_ + tolerance)
        found_last_measure_ = true;
    for (Stave& stave : stv_) {
        stave.stave_prev_beat = 0;
        stave.stave_prev_beat_tuplet = 0;
    }
}

// Gathers the notes that begin within one measure's length of the current onset and picks a clef
// per staff from them. At the start the choice is applied at once and no change is written; later
// it is stored for barline_suspect_check_timeline to apply.
void Engraver::determine_clefs_next_measure(bool atStart) {
    const double from = atStart                 ? (score_.onsets.empty() ? 0 : score_.onsets.front().time)
                        : score_.onsets.empty() ? 0
                                                : score_.onsets[section_].time;
    const double to = from + measure_full_;
    std::vector<std::vector<int>> notes(stv_.size());
    const auto& clefNotes = score_.clefNotes;
    // The binary search relies on clefNotes being sorted by time.
    auto note = std::ranges::lower_bound(clefNotes, from - tolerance, {}, &ClefNote::time);
    for (; note != clefNotes.end() && note->time <= to + tolerance; ++note) {
        if (note->staff < static_cast<int>(notes.size())) notes[note->staff].push_back(note->midi);
    }
    if (atStart) {
        // A staff that begins late looks further ahead for its first notes.
        constexpr std::size_t fewest = 3;
        // Goes on from where the window stopped, so no note is counted twice, and tops up staves
        // with fewer than three notes until each has enough or the notes run out.
        for (; note != clefNotes.end(); ++note) {
            const auto staff = static_cast<std::size_t>(note->staff);
            if (staff < notes.size() && notes[staff].size() < fewest) notes[staff].push_back(note->midi);
            if (std::ranges::all_of(notes, [](const auto& list) { return list.size() >= fewest; })) break;
        }
    }
    clef_determined_next_measure_.clear();
    bool changes = false;
    for (std::size_t staff = 0; staff < stv_.size(); ++staff) {
        const Clef chosen = chooseClef(stv_[staff].staves_clef, notes[staff]);
        clef_determined_next_measure_.push_back(chosen);
        changes = changes || chosen != stv_[staff].staves_clef;
        if (atStart) stv_[staff].staves_clef = chosen;
    }
    // One change object carries the clefs of all staves, even if a single staff differs.
    if (!atStart && changes) execute_music_clef(clef_determined_next_measure_);
}

void Engraver::check_if_time_sig_changes() {
    // Every change at or before the bar line is used up; the last of them holds.
    const TimeChange* due = nullptr;
    while (bar_time_index_ < score_.timeChanges.size() &&
           score_.timeChanges[bar_time_index_].time <= stv_[0].timeline_cumu + tolerance) {
        due = &score_.timeChanges[bar_time_index_++];
    }
    // When the last due change is unusable, the time in force stays.
    if (!due || !isUsableTime(due->numerator, due->denominator)) return;
    // A signature equal to the current one leaves the flag down, and execute_music_time then
    // writes nothing.
    if (due->numerator != numerator_ || due->denominator != denominator_) needs_update_ = true;
    execute_music_time(due->numerator, due->denominator);
}

// Unlike a time change, a due key is written even when it repeats the current one.
void Engraver::check_if_key_sig_changes() {
    const KeyChange* due = nullptr;
    while (bar_key_index_ < score_.keyChanges.size() &&
           score_.keyChanges[bar_key_index_].time <= stv_[0].timeline_cumu + tolerance) {
        due = &score_.keyChanges[bar_key_index_++];
    }
    if (due) execute_music_key(std::clamp(due->key, -mostSigns, mostSigns));
}

// Writes leftovers a round at a time, and in each round only for staves at the earliest position,
// so that no staff runs ahead. A bar line may fall between rounds, which lets a long leftover go
// on into the next measure.
void Engraver::execute_bunches_from_remains() {
    bool added = true;
    while (added && measure_number_ <= mostMeasures) {
        added = false;
        for (int staff = 0; staff < score_.staves(); ++staff) {
            Stave& stave = stv_[staff];
            if (std::abs(stave.timeline - stave_timeline_smallest_) > tolerance ||
                stave.timeline >= measure_full_ - tolerance ||
                stave.length_of_total_remains < minimum_time_to_draw) {
                continue;
            }
            // The bunch carries no new notes, only the leftover length; the last argument marks it
            // as a continuation.
            build(index_, Bunch{.channel = staff, .total_length = stave.length_of_total_remains}, true);
            added = true;
        }
        if (added) {
            increase_index_if_all_chans_done();
            barline_suspect_check_timeline();
        }
    }
}

void Engraver::execute_bunches_from_new_info(std::vector<std::pair<int, Bunch>> bunches) {
    // The staff furthest behind in the song goes first; the stable sort keeps staff order among
    // equals.
    std::ranges::stable_sort(bunches, {},
                             [this](const auto& entry) { return stv_[entry.first].timeline_cumu; });
    for (auto& [staff, bunch] : bunches) {
        // The bunch placed just before may have been the last one needed at this position, so the
        // column is checked again for each entry.
        increase_index_if_all_chans_done();
        // A bunch never takes the place of another.
        int column = index_;
        while (!isFreeFor(column, staff)) ++column;
        build(column, std::move(bunch), false);
    }
}

// Moves to the next column once no staff remains at the earliest position. With that position at 0
// and staves at 512 and 1024, it becomes 512 and index_ goes up by one.
void Engraver::increase_index_if_all_chans_done() {
    const bool allAhead = std::ranges::all_of(
        stv_, [this](const Stave& stave) { return stave.timeline > stave_timeline_smallest_ + tolerance; });
    if (!allAhead) return;
    stave_timeline_smallest_ = std::ranges::min_element(stv_, {}, &Stave::timeline)->timeline;
    ++index_;
}

void Engraver::finish_last_measure() {
    for (Stave& stave : stv_) {
        if (stave.timeline >= measure_full_ - tolerance) continue;
        stave.previous_extended_time = 0;
        stave.small_rests_convert_to_notes = 0;
        // A staff at 3072 of 4096 gets a leftover of 1024, replacing whatever it still carried.
        stave.length_of_total_remains = measure_full_ - stave.timeline;
    }
    execute_bunches_from_remains();
    // What is too short to write still belongs to the last measure, which always closes.
    for (Stave& stave : stv_) {
        // A staff at 0 is skipped because its measure may just have closed above; filling it would
        // add an empty one.
        if (stave.timeline >= measure_full_ - tolerance || stave.timeline <= tolerance) continue;
        stave.timeline_cumu += measure_full_ - stave.timeline;
        stave.timeline = measure_full_;
        stave.length_of_total_remains = 0;
    }
    barline_suspect_check_timeline();
}

// Beats count from 1, so the number passed is that of the beat the staff has reached: a timeline
// of 2048 with beats of 1024 gives 3.
void Engraver::set_tuplet_and_beams_after_last_bar() {
    finished_all_ = true;
    for (int staff = 0; staff < score_.staves(); ++staff) {
        const double timeline = stv_[staff].timeline;
        if (!score_.imported) {
            check_tuplet_on_beat_end(staff, 1 + static_cast<int>(std::floor(timeline / quarter)), index_,
                                     nullptr, false);
        }
        set_beam_properties(staff, 1 + static_cast<int>(std::floor(timeline / beat_length_to_beam_)));
    }
}

// Grows the row with empty columns up to `index`. For a bar line or signature it returns the
// shared noBunches_, so what is written there never reaches the output.
BunchColumn& Engraver::columnAt(int index) {
    while (static_cast<int>(out_.music_object.size()) <= index) out_.music_object.emplace_back(BunchColumn{});
    if (!std::holds_alternative<BunchColumn>(out_.music_object[index])) {
        noBunches_ = {};
        return noBunches_;
    }
    auto& column = std::get<BunchColumn>(out_.music_object[index]);
    column.staves.resize(stv_.size());
    return column;
}

bool Engraver::isFreeFor(int column, int staff) {
    // Called for its effect: the column then exists and has a slot for the staff.
    columnAt(column);
    const auto* bunches = std::get_if<BunchColumn>(&out_.music_object[column]);
    return bunches && !bunches->at(staff);
}

// Only looks, unlike columnAt: an index outside the row or an object without bunches gives null
// and creates nothing.
Bunch* Engraver::bunchAt(int column, int staff) {
    if (column < 0 || column >= static_cast<int>(out_.music_object.size())) return nullptr;
    auto* bunches = std::get_if<BunchColumn>(&out_.music_object[column]);
    return bunches ? bunches->at(staff) : nullptr;
}

// Returns the index used and leaves index_ just after it. If column 5 holds a bunch and 6 is
// empty, the object goes to 6 and index_ becomes 7.
int Engraver::appendObject(MusicObject object) {
    // An object takes a column of its own: one that bunches already hold is passed over.
    while (index_ < static_cast<int>(out_.music_object.size())) {
        const auto* bunches = std::get_if<BunchColumn>(&out_.music_object[index_]);
        const bool free =
            bunches && std::ranges::all_of(bunches->staves, [](const auto& slot) { return slot.empty(); });
        if (free) break;
        ++index_;
    }
    columnAt(index_);
    out_.music_object[index_] = std::move(object);
    return index_++;
}

void Engraver::execute_music_line(int measure) {
    // A written accidental holds until the bar line, so the marks end here.
    clearAccidentals();
    index_of_last_line_ = appendObject(music_line{.measure_number = measure});
}

void Engraver::execute_music_clef(const std::vector<Clef>& clefs) {
    appendObject(music_clef{clefs});
}

void Engraver::execute_music_key(int key) {
    key_ = key;
    keyRow_ = map_key_sig_midi_vals(key);
    appendObject(music_key{key});
}

void Engraver::execute_music_time(int numerator, int denominator) {
    if (!needs_update_) return;
    applyTime(numerator, denominator);
    appendObject(music_time{numerator, denominator});
}

void Engraver::applyTime(int numerator, int denominator) {
    numerator_ = numerator;
    denominator_ = denominator;
    // Both 3/4 and 6/8 give 3072. The denominator must not be zero; callers test signatures with
    // isUsableTime first.
    measure_full_ = numerator * 4 * quarter / denominator;
    beat_length_to_beam_ = get_beat_length_to_beam(numerator, denominator);
    needs_update_ = false;
}

void Engraver::clearAccidentals() {
    for (Stave& stave : stv_) {
        // `marked` lists the entries that were set, so the rest of the array need not be touched.
        for (const int note : stave.marked) stave.marks[note] = 0;
        stave.marked.clear();
    }
}

}  // namespace sheet
