/*
 * Walks the song's sections once and turns them into a Score, with every time scaled from
 * fileTicks to appTicks. A running clock starts at the leading silence and advances by each
 * record's delta and each section's trail, so it is the one source of onset, release and signature
 * times. Each section becomes one onset, and a map of sounding notes leads a release back to the
 * notes it ends, even when they began in an earlier section.
 */
#include "sheet/score_of_song.h"

#include <algorithm>
#include <map>
#include <utility>

#include "song/song_event.h"

namespace sheet {
namespace {

/// A part on channel 3 often decorates the song, and would pull its staff's clef away.
constexpr int decorationChannel = 3;

}  // namespace

Score scoreOf(const SongSource& source) {
    Score score{.channels = source.channels,
                .numerator = source.opening.numerator,
                .denominator = source.opening.denominator,
                .key = source.opening.sharps,
                .imported = source.imported};
    // A quarter becomes 1024 appTicks: with quarterTicks 480, a time of 240 becomes 512.
    // quarterTicks must not be zero.
    const double toApp = 1024 / source.quarterTicks;
    score.leadingSilence = source.time_waste * toApp;
    score.barsFrom = source.barsFrom * toApp;
    score.grid = source.grid * toApp;
    for (const double time : source.barsMayBeginAt) score.barsMayBeginAt.push_back(time * toApp);
    std::map<int, int> staffOf;
    for (int staff = 0; staff < static_cast<int>(source.channels.size()); ++staff) {
        // If a channel is listed twice, emplace keeps the first staff, so all its notes go there.
        staffOf.emplace(source.channels[staff], staff);
    }

    // Each note's end, found by walking the song once with the notes that sound.
    std::map<std::pair<int, int>, std::vector<std::pair<int, int>>>
        sounding;  // (channel, note) -> (onset, pair)
    double time = source.time_waste;
    for (const song::Section& section : source.sections) {
        Onset onset{.time = time * toApp, .notes = std::vector<std::vector<Pair>>(source.channels.size())};
        const int index = static_cast<int>(score.onsets.size());
        for (const song::SongEvent& record : section.records) {
            // The delta is added before the record is looked at, so records that are skipped below
            // still move the clock.
            time += record.eventDelta;
            using enum song::EventType;
            const auto staff = staffOf.find(record.eventChannel);
            // Signature records carry their values in the channel and data fields, so their type
            // is tested before the staff found above is used.
            if (record.eventType == eventTimeSignature) {
                score.timeChanges.push_back({time * toApp, record.eventChannel, record.eventData1});
            } else if (record.eventType == eventKeySignature) {
                score.keyChanges.push_back({time * toApp, record.eventChannel});
            } else if (record.isNoteOn() && staff != staffOf.end()) {
                auto& notes = onset.notes[staff->second];
                sounding[{record.eventChannel, record.note()}].push_back(
                    {index, static_cast<int>(notes.size())});
                // The length starts as minus the start time, and the release adds its own time: a
                // start at 512 and an end at 1536 give 1024.
                notes.push_back({record.note(), -time * toApp});
                if (record.eventChannel != decorationChannel || source.imported) {
                    score.clefNotes.push_back({time * toApp, staff->second, record.note()});
                }
            } else if (record.isNoteOff() && staff != staffOf.end()) {
                auto found = sounding.find({record.eventChannel, record.note()});
                // A release without a sounding note changes nothing.
                if (found == sounding.end() || found->second.empty()) continue;
                for (const auto& [at, slot] : found->second) {
                    // The current onset joins score.onsets after its last record, so until then
                    // its notes are reached through the local variable.
                    auto& notes = at == index ? onset.notes : score.onsets[at].notes;
                    notes[staff->second][slot].length += time * toApp;
                }
                // Emptied, so that the closing loop doesn't lengthen these notes a second time.
                found->second.clear();
            }
        }
        time += section.sectionTrail;
        score.onsets.push_back(std::move(onset));
    }
    score.totalTime = time * toApp;
    // A note that is never released lasts to the song's end.
    for (auto& [key, open] : sounding) {
        // The lookup can't fail, since notes enter the map only when their channel has a staff.
        const int staff = staffOf.at(key.first);
        for (const auto& [at, slot] : open) score.onsets[at].notes[staff][slot].length += score.totalTime;
    }
    // The song's opening signatures are in force already.
    std::erase_if(score.timeChanges,
                  [&](const TimeChange& change) { return change.time <= score.leadingSilence; });
    return score;
}

}  // namespace sheet
