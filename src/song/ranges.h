// How far a song's notes and velocities reach.
#pragma once

#include "song/song_event.h"

namespace song {

/// Without a note, `lowest` stays above `highest`.
struct Range {
    int lowest = highestNote;
    int highest = -1;

    bool operator==(const Range&) const = default;
};

struct Ranges {
    Range playedNotes;   ///< of the one played channel; empty when all channels are played
    Range allNotes;      ///< of every channel, the drums too
    Range pitchedNotes;  ///< of every channel but the drums, whose notes name instruments and are never moved
    Range velocities;
};

Ranges measureRanges(const Records& records, int playedChannel);

}  // namespace song
