#include "song/cutter.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace song {
namespace {

using Position = Records::const_iterator;

constexpr double clearlyShorter = 0.7;
constexpr double tolerance = 1e-9;

std::bitset<lastChannel + 1> choosableOf(const ChannelStatistics& channels) {
    std::bitset<lastChannel + 1> choosable;
    for (int channel = 1; channel <= lastChannel; ++channel) choosable[channel] = channels[channel].choosable;
    return choosable;
}

struct Boundary {
    Position at;
    double elapsed = 0;
};

/// The first note-on after `from` that may begin a section, or else the end of the track.
Boundary findBoundary(Position from, Position endOfTrack, const CutRule& rule, double shortest) {
    Boundary boundary{from};
    while (boundary.at != endOfTrack) {
        const SongEvent& record = *++boundary.at;
        boundary.elapsed += record.eventDelta;
        if (record.isNoteOn() && rule.channels[record.eventChannel] && record.note() <= highestKey &&
            boundary.elapsed >= shortest - tolerance) {
            break;
        }
    }
    return boundary;
}

// A group is a run of records at the same song time.

Position firstOfGroup(Position record, Position firstNote) {
    while (record != firstNote && record->eventDelta == 0) --record;
    return record;
}

Position lastOfGroup(Position record, Position endOfTrack) {
    while (record != endOfTrack && std::next(record)->eventDelta == 0) ++record;
    return record;
}

Section copySection(Position start, Position end) {
    Section section;
    section.records.reserve(end - start);
    std::remove_copy(start, end, std::back_inserter(section.records), SongEvent{0, EventType::eventSkipped});
    if (section.records.empty()) return section;
    section.records.front().eventDelta = 0;
    section.sectionTrail = end->eventDelta;
    return section;
}

/// How long each section sounds: to its end while a note still sounds there, or else to the note-off that
/// leaves the silence after it.
std::vector<double> soundingTicks(const Sections& sections) {
    std::map<std::pair<int, int>, int> struck;  ///< by channel and note
    int sounding = 0;
    std::vector<double> ticks;
    ticks.reserve(sections.size());
    for (const Section& section : sections) {
        double time = 0;
        double quietFrom = 0;
        for (const SongEvent& record : section.records) {
            time += record.eventDelta;
            if (!record.isNote()) continue;
            int& times = struck[{record.eventChannel, record.note()}];
            if (record.isNoteOn() && record.velocity() > 0) {
                ++times;
                ++sounding;
            } else if (times > 0) {
                --times;
                if (--sounding == 0) quietFrom = time;
            }
        }
        ticks.push_back(sounding > 0 ? section.duration() : quietFrom);
    }
    return ticks;
}

/// A section that sounds for no time counts when notes start in it: the grid has rounded them away, and no
/// section can be shorter. The empty section before an opening chord does not count.
void offerSmallest(std::optional<double>& smallest, const Section& section, double ticks) {
    if (ticks <= 0 && std::ranges::none_of(section.records, &SongEvent::isNoteOn)) return;
    if (!smallest || (*smallest > 0 && ticks / *smallest < clearlyShorter - tolerance)) smallest = ticks;
}

/// Many files run on in silence. The song ends at its last note-off, unless a note is struck after it.
void cut_last_too_long(Section& last) {
    const auto lastNote =
        std::find_if(last.records.rbegin(), last.records.rend(), std::mem_fn(&SongEvent::isNote));
    if (lastNote == last.records.rend() || lastNote->isNoteOn()) return;
    last.records.erase(lastNote.base(), last.records.end());
    last.sectionTrail = 0;
}

}  // namespace

CutRule fallingNoteRule(const ChannelStatistics& channels, int channel, double joinedTicks) {
    CutRule rule{.shortest = joinedTicks, .fitsSound = true};
    if (channel == allChannels) {
        rule.channels = choosableOf(channels);
    } else {
        rule.channels[channel] = true;
    }
    return rule;
}

CutRule portraitRule(const ChannelStatistics& channels, double stepTicks) {
    return {.channels = choosableOf(channels),
            .shortestFirst = stepTicks,
            .shortest = stepTicks,
            .shortestLast = stepTicks};
}

Cut cutSections(const Records& records, const CutRule& rule) {
    Cut cut;
    const Position firstNote = std::ranges::find_if(records, &SongEvent::isNoteOn);
    if (firstNote == records.end()) return cut;
    const Position endOfTrack = std::prev(records.end());

    Position start = firstNote;
    Position groupEnd = firstNote;
    do {
        const double shortest = cut.sections.empty() ? rule.shortestFirst : rule.shortest;
        const Boundary boundary = findBoundary(groupEnd, endOfTrack, rule, shortest);
        groupEnd = lastOfGroup(boundary.at, endOfTrack);
        // Notes so short that the end of the track comes with them still begin a section of their own.
        const Position end = boundary.at == endOfTrack ? endOfTrack : firstOfGroup(boundary.at, firstNote);
        cut.sections.push_back(copySection(start, end));
        start = end;
    } while (start != endOfTrack);

    Section& last = cut.sections.back();
    cut_last_too_long(last);
    // Its tile keeps the pace of those before it; a song of one section has none to keep.
    if (cut.sections.size() > 1) last.sectionTrail += std::max(0.0, rule.shortestLast - last.duration());

    const std::vector<double> sounding = rule.fitsSound ? soundingTicks(cut.sections) : std::vector<double>{};
    std::optional<double> smallest;
    for (std::size_t s = 0; s < cut.sections.size(); ++s) {
        const Section& section = cut.sections[s];
        offerSmallest(smallest, section, rule.fitsSound ? sounding[s] : section.duration());
    }
    cut.smallestTicks = smallest.value_or(0);
    return cut;
}

}  // namespace song
