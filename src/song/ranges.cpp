/*
 * Folds a song's note-ons into four spans in a single pass over the records.
 */
#include "song/ranges.h"

#include <algorithm>

namespace song {
namespace {

void widen(Range& range, int value) {
    // An empty range starts at 127 and -1, so a first value of 60 gives 60 to 60.
    range = {std::min(range.lowest, value), std::max(range.highest, value)};
}

}  // namespace

Ranges measureRanges(const Records& records, int playedChannel) {
    Ranges ranges;
    for (const SongEvent& record : records) {
        if (!record.isNoteOn()) continue;
        if (record.eventChannel == playedChannel) widen(ranges.playedNotes, record.note());
        widen(ranges.allNotes, record.note());
        if (record.eventChannel != drumChannel) widen(ranges.pitchedNotes, record.note());
        widen(ranges.velocities, record.velocity());
    }
    return ranges;
}

}  // namespace song
