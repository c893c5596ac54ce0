// Cuts a song's records into the sections that the games make their tiles from.
#pragma once

#include <bitset>

#include "song/channels.h"
#include "song/section.h"

namespace song {

/// Which note-ons begin a section.
struct CutRule {
    std::bitset<lastChannel + 1> channels;
    /// The least fileTicks from the start of a section to the note-on that begins the next.
    double shortestFirst = 0;
    double shortest = 0;
    /// The song's end holds its last section at least this long after others, however soon its last note
    /// ends.
    double shortestLast = 0;
    /// The smallest section is measured by how long it sounds, so that a silence sets no scale.
    bool fitsSound = false;
};

/// A section for each group of simultaneous notes of the played channel, or of `allChannels`. Notes that
/// follow within `joinedTicks` stay in the group: a recorded performance spreads its chords.
CutRule fallingNoteRule(const ChannelStatistics& channels, int channel, double joinedTicks);
/// Sections of at least `stepTicks`, begun by any choosable channel.
CutRule portraitRule(const ChannelStatistics& channels, double stepTicks);

struct Cut {
    /// From the first note-on to the last note-off, or to the end of the shortest last section.
    Sections sections;
    /// The duration that tiles are scaled by, in fileTicks: of a section, or of its sound by `fitsSound`; 0
    /// when none takes time, or when notes start in one that sounds for no time, which no scale can fit.
    /// Only a section that is clearly shorter replaces an earlier one, so a little unevenness does not
    /// rescale the song.
    double smallestTicks = 0;
};

/// The records end with the end of the track, as the reader leaves them.
Cut cutSections(const Records& records, const CutRule& rule);

}  // namespace song
