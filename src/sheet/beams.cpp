// Beam groups, one for each beam beat of a staff, and eighth-note triplets found at each quarter beat.
#include <algorithm>
#include <cmath>

#include "sheet/engraver.h"

namespace sheet {
namespace {

constexpr double tolerance = 1e-6;
// A dotted eighth, in the units where a beat of x/4 is 1024.
constexpr double longestBeamed = 768;
// The most beams that set_beam_group lets run through a whole group.
constexpr int mostBeams = 5;

/// A length fills a third of the beat, or two thirds.
bool fitsTriplet(double length) {
    constexpr double low = 0.9 * quarter;
    constexpr double high = 1.1 * quarter;
    // In quarters, a length passes from 0.3 to about 0.367 or from 0.6 to about 0.733, so a plain
    // eighth at 0.5 fails both tests.
    return (3 * length >= low && 3 * length <= high) || (1.5 * length >= low && 1.5 * length <= high);
}

}  // namespace

double get_beat_length_to_beam(int numerator, int denominator) {
    const bool threes = numerator % 3 == 0;
    switch (denominator) {
        // 6/4 and 9/4 are beamed in groups of three quarters, but 3/4 keeps single quarters. The
        // shorter units have no such exception: 3/8 makes one group of 3 × 512 = 1536.
        case 4: return threes && numerator > 3 ? 3072 : 1024;
        case 8: return threes ? 1536 : 512;
        case 16: return threes ? 768 : 256;
        case 2: return 2048;
        case 1: return 4096;
        default: return 1024;
    }
}

// Closes the collected group once the beat number differs from the last one seen; further calls
// within a beat do nothing. A bunch that opens a new beat must be pushed after this call, or it is
// beamed with the old beat.
void Engraver::set_beam_properties(int staff, int beat) {
    Stave& stave = stv_[staff];
    if (beat == stave.stave_prev_beat) return;
    const std::vector<BeamEntry> group = stave.stave_beam_group;
    set_beam_group(staff, group);
    stave.stave_beam_group.clear();
    stave.stave_prev_beat = beat;
}

void Engraver::push_to_beam_group(int staff, const Bunch& bunch, int column) {
    Stave& stave = stv_[staff];
    if (bunch.duration > longestBeamed + tolerance) {
        // A longer note stands between the notes before it and those after it.
        const std::vector<BeamEntry> group = stave.stave_beam_group;
        set_beam_group(staff, group);
        stave.stave_beam_group.clear();
        return;
    }
    // Taken from the engraver's own space_lowest_ and space_highest_, not from the bunch, so the
    // call must come while those two still describe this bunch.
    const double middle = 0.5 * ((space_lowest_ - 3) + (space_highest_ - 3));
    stave.stave_beam_group.push_back({.column = column,
                                      .value = bunch.duration,
                                      .middle = middle,
                                      .beams = get_beam_value(bunch.duration),
                                      .lowest = bunch.midi_lowest,
                                      .highest = bunch.midi_highest});
}

// Writes the group's shared values into each member bunch. A group of fewer than two leaves its
// bunch untouched, so a lone note stays unbeamed.
void Engraver::set_beam_group(int staff, const std::vector<BeamEntry>& group) {
    if (group.size() < 2) return;
    const BeamEntry& first = group.front();
    const BeamEntry& last = group.back();
    for (int column = first.column + 1; column < last.column; ++column) {
        Bunch* rest = bunchAt(column, staff);
        // Only rests strictly between the first and last columns join the group, and they find it
        // again by its first column.
        if (rest && rest->is_rest_not_note && !rest->rest.empty()) {
            rest->rest_is_part_of_group = true;
            rest->index_of_first_of_group = first.column;
        }
    }

    double sum = 0;
    int highest = -1000;
    int lowest = 1000;
    for (const BeamEntry& entry : group) {
        sum += entry.middle;
        if (const Bunch* member = bunchAt(entry.column, staff)) {
            highest = std::max(highest, member->space_highest);
            lowest = std::min(lowest, member->space_lowest);
        }
    }
    const double average = sum / static_cast<double>(group.size());
    int direction = last.middle > first.middle ? 1 : last.middle < first.middle ? -1 : 0;
    const bool chordEnds = first.lowest != first.highest || last.lowest != last.highest;
    // Where a chord stands at either end and both ends share their lowest or highest note, the
    // beam is level. From the chord 60 and 64 to the single note 60 the middles differ, yet the
    // direction becomes 0.
    if (chordEnds && (first.lowest == last.lowest || first.highest == last.highest)) direction = 0;

    int maxBeams = 0;
    for (const BeamEntry& entry : group) maxBeams = std::max(maxBeams, entry.beams);
    int common = 1;
    const bool restInside =
        std::any_of(group.begin(), group.end() - 1, [](const BeamEntry& e) { return e.restAfter; });
    // Counts the beams that all members share. Beam counts 2, 2, 2 give 2, while 1, 2, 2 stay at
    // 1. A rest after any member but the last also holds the count at 1.
    if (!restInside) {
        while (common < mostBeams &&
               std::ranges::all_of(group, [common](const BeamEntry& e) { return e.beams > common; })) {
            ++common;
        }
    }
    // A group in which some member has more beams than the shared ones is drawn level: with 1, 2,
    // 2 the shared count is 1 and the maximum 2, so the slope found above is dropped.
    if (common < maxBeams) direction = 0;

    std::vector<int> columns;
    for (const BeamEntry& entry : group) columns.push_back(entry.column);
    for (std::size_t index = 0; index < group.size(); ++index) {
        Bunch* member = bunchAt(group[index].column, staff);
        if (!member) continue;
        member->beamed = true;
        member->count_from_si_average = average;
        member->space_highest_beam_group = highest;
        member->space_lowest_beam_group = lowest;
        member->beam_direction = direction;
        member->common_beam_value = common;
        member->max_beam_value = maxBeams;
        member->private_beam_value = group[index].beams;
        member->next_is_rest = group[index].restAfter;
        member->is_tuplet = group[index].tuplet;
        member->first = index == 0;
        member->last = index + 1 == group.size();
        // Only the last member carries the list of columns, so the whole group is known once its
        // end is reached.
        if (member->last) member->all_MO_indexes = columns;
    }
}

// Works in two steps. When the beat number changes, the bunches listed for the old beat are tested
// and, if they pass, rewritten as a triplet; the lists are emptied either way. Then the present
// bunch is listed for the new beat, so it never counts toward the one just closed.
void Engraver::check_tuplet_on_beat_end(int staff, int beatTuplet, int column, const Bunch* bunch,
                                        bool remains) {
    Stave& stave = stv_[staff];
    if (beatTuplet != stave.stave_prev_beat_tuplet) {
        const std::vector<TupletEntry> listed = stave.stave_tuplet_group;
        std::vector<TupletEntry> members;
        double sum = 0;
        int notes = 0;
        bool allFit = true;
        if (listed.size() >= 2) {
            for (const TupletEntry& entry : listed) {
                const Bunch* member = bunchAt(entry.column, staff);
                if (!member) continue;
                // Rests take a place in the triplet but add neither to the sum nor to the count of
                // notes, so a beat needs two real notes besides them.
                if (member->is_rest_not_note) {
                    members.push_back(entry);
                    continue;
                }
                if (!fitsTriplet(entry.length)) {
                    allFit = false;
                    break;
                }
                sum += entry.length;
                ++notes;
                members.push_back(entry);
            }
        }
        // A beat that also holds notes of another rhythm stays as it is written.
        const Bunch* opening = members.empty() ? nullptr : bunchAt(members.front().column, staff);
        // The beat of the triplet is the one in which its first bunch stands, and the triplet fills it from
        // its start: what sounds on from before stays as it is written.
        const double inBeat = opening ? std::fmod(opening->timeline, quarter) : 0;
        // A sixth of a quarter is half a third, so the opening bunch must lie closer to the beat's
        // start than to its second third.
        const bool fromBeatStart = inBeat < quarter / 6;
        // The offset is measured on timeline but taken off timeline_start, because placeTriplet
        // and rewriteTriplet count from beatStart on the scale of timeline_start.
        const double beatStart = opening ? opening->timeline_start - inBeat : 0;
        // The sum keeps out lengths that fit singly but not together: 0.66 and 0.34 of a quarter
        // make 1.0 and pass, while twice 0.66 makes 1.32 and fails.
        if (allFit && fromBeatStart && listed.size() >= 2 && notes >= 2 && sum <= 1.1 * quarter + tolerance &&
            fillsItsThirds(staff, members, beatStart)) {
            // Leftovers go before any beaming, since deleteLeftover also takes their entries out
            // of stave_beam_group.
            for (auto entry = stave.stave_tuplet_redundant.rbegin();
                 entry != stave.stave_tuplet_redundant.rend(); ++entry) {
                deleteLeftover(staff, *entry);
            }
            // Must precede the split below, which copies the beam entries that this call changes
            // in place.
            rewriteTriplet(staff, members, beatStart);
            // Notes ahead of the triplet's first column get a beam of their own, so the triplet's
            // beam covers no foreign notes on its left.
            std::vector<BeamEntry> before;
            std::vector<BeamEntry> from;
            for (const BeamEntry& entry : stave.stave_beam_group) {
                (entry.column < members.front().column ? before : from).push_back(entry);
            }
            set_beam_group(staff, before);
            set_beam_group(staff, from);
            // Emptied so that set_beam_properties does not beam the same notes again when it
            // closes the beat.
            stave.stave_beam_group.clear();
        }
        stave.stave_prev_beat_tuplet = beatTuplet;
        stave.stave_tuplet_group.clear();
        stave.stave_tuplet_redundant.clear();
    }
    // A call without a bunch, or after the end, only closes the beat that was open.
    if (finished_all_ || !bunch) return;

    if (!remains) {
        stave.stave_tuplet_group.push_back({column, bunch->total_length});
        return;
    }
    const bool hasNotes = !bunch->notes.empty() || !stave.remains_each_channel.empty();
    const bool shortRest = !hasNotes && bunch->total_length < 256;
    // A remainder with notes that is no third or two thirds long, or a rest under 256, is set
    // aside. It is deleted only if the beat turns out to be a triplet; otherwise it stays in the
    // score.
    if ((hasNotes && !fitsTriplet(bunch->total_length)) || shortRest) {
        stave.stave_tuplet_redundant.push_back({column, bunch->total_length});
    } else {
        // Cuts the length at the end of the beat, with beats counted from 1: in beat 2 at a
        // timeline of 1.5 quarters, at most half a quarter is listed.
        stave.stave_tuplet_group.push_back(
            {column, std::min(bunch->total_length, beatTuplet * quarter - stave.timeline)});
    }
}

// Takes one bunch out of its staff and hands its ties, links and remainders to the bunch before
// it. Returns false, with nothing changed, where the column has no bunch for this staff.
bool Engraver::deleteLeftover(int staff, const TupletEntry& entry) {
    Bunch* gone = bunchAt(entry.column, staff);
    if (!gone) return false;
    if (!gone->is_rest_not_note) {
        if (Bunch* previous = bunchAt(gone->previous_bunch_index, staff)) {
            for (SingleNote& note : previous->full) {
                const auto same = std::ranges::find(gone->full, note.midi_num, &SingleNote::midi_num);
                // The earlier note stays tied only if the deleted note of the same pitch was
                // itself tied onward; otherwise its tie would lead nowhere.
                note.tie_start = same != gone->full.end() && same->tie_start;
            }
        }
    }
    // Whatever pointed at the deleted bunch points past it.
    if (Bunch* previous = bunchAt(gone->previous_bunch_index, staff))
        previous->next_bunch_index = gone->next_bunch_index;
    if (Bunch* next = bunchAt(gone->next_bunch_index, staff))
        next->previous_bunch_index = gone->previous_bunch_index;
    Stave& stave = stv_[staff];
    if (stave.prev_MO_real_note_index == entry.column)
        stave.prev_MO_real_note_index = gone->previous_bunch_index;
    const Bunch* previous = bunchAt(gone->previous_bunch_index, staff);
    // A remainder that pointed at the deleted bunch moves to the note of the same pitch in the
    // previous one, and is dropped when there is none.
    std::erase_if(stave.remains_each_channel, [&](Remains& remains) {
        if (remains.column != entry.column) return false;
        if (!previous) return true;
        const auto same = std::ranges::find(previous->full, remains.midi, &SingleNote::midi_num);
        if (same == previous->full.end()) return true;
        remains.column = gone->previous_bunch_index;
        remains.note = static_cast<int>(same - previous->full.begin());
        return false;
    });
    std::erase_if(stave.stave_beam_group, [&](const BeamEntry& beam) { return beam.column == entry.column; });
    // Only this staff's place is emptied. The column itself stays, so the column indices stored
    // elsewhere remain valid.
    std::get<BunchColumn>(out_.music_object[entry.column]).staves[staff].clear();
    return true;
}

std::vector<Engraver::Third> Engraver::placeTriplet(int staff, const std::vector<TupletEntry>& members,
                                                    double beatStart) {
    constexpr double third = quarter / 3;
    // Each member starts on the third nearest to it, and lasts up to the next member's.
    std::vector<Third> placed;
    int lastThird = -1;
    for (const TupletEntry& entry : members) {
        Bunch* member = bunchAt(entry.column, staff);
        if (!member) continue;
        // The small subtraction sends an exact half downward: a start at half a quarter is 1.5
        // thirds and goes to third 1, not 2.
        const double nearest = std::round((member->timeline_start - beatStart) / third - 1e-9);
        // Each member lands at least one third after the one before. When none is left the loop
        // stops, and the shorter result makes fillsItsThirds refuse the beat.
        const int k = std::max(lastThird + 1, static_cast<int>(std::clamp(nearest, 0.0, 2.0)));
        if (k > 2) break;
        // Lasts to the end of the beat, 3, until a following member shortens it. Starts on thirds
        // 0 and 2 give the spans 0 to 2 and 2 to 3.
        placed.push_back({member, entry.length, k, 3, entry.column});
        if (placed.size() > 1) placed[placed.size() - 2].until = k;
        lastThird = k;
    }
    return placed;
}

bool Engraver::fillsItsThirds(int staff, const std::vector<TupletEntry>& members, double beatStart) {
    constexpr double third = quarter / 3;
    const std::vector<Third> placed = placeTriplet(staff, members, beatStart);
    if (placed.size() != members.size()) return false;
    // A note's length must match its span to within a tenth of a quarter, which rejects gaps: a
    // note of 0.33 whose successor starts on third 2 would have to fill 0.67. Rests may have any
    // length.
    return std::ranges::all_of(placed, [](const Third& member) {
        return member.bunch->is_rest_not_note ||
               std::abs(member.length - (member.until - member.k) * third) <= 0.1 * quarter;
    });
}

void Engraver::rewriteTriplet(int staff, const std::vector<TupletEntry>& members, double beatStart) {
    constexpr double third = quarter / 3;
    Stave& stave = stv_[staff];
    // Gives the placement that fillsItsThirds accepted, as deleting leftovers moves no member's
    // start.
    const std::vector<Third> placed = placeTriplet(staff, members, beatStart);
    for (const auto& [member, length, k, until, column] : placed) {
        member->in_triplet = true;
        // The written value differs from the sounding time: a member over two thirds is written as
        // a quarter but ends two thirds of a quarter after its start.
        member->duration = (until - k) * quarter / 2;  // an eighth for each third
        member->isDot = false;
        member->timeline_start = beatStart + k * third;
        member->timeline_end = beatStart + until * third;
        if (member->is_rest_not_note) {
            setRestGlyph(*member);
            continue;
        }
        member->head = headFor(member->duration);
        if (!member->flag.empty())
            member->flag = get_flag_direction(member->duration, member->count_spaces_to_si >= 0);
        for (BeamEntry& beam : stave.stave_beam_group) {
            if (beam.column != column) continue;
            beam.value = member->duration;
            beam.tuplet = true;
            // The beams were counted from the length before the rewrite, so two become one for a
            // written eighth; the count never drops below one.
            if (beam.beams > 1) --beam.beams;
        }
    }
}

}  // namespace sheet
