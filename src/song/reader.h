// Reads a MIDI file of format 0 into song records.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "song/scales.h"
#include "song/song_event.h"

namespace song {

/// A byte that stands where a status byte should, and is none that a song file may hold.
struct UnknownStatus {
    std::size_t position;  ///< in the file, counted from 1
    int value;
};

struct Song {
    /// In the file's order. The deltas are 0 up to the first note-on, and the end of the track comes last.
    Records records;
    double quarterTicks = 0;  ///< fileTicks in a quarter note
    double time_waste = 0;    ///< the silence before the first note-on, in fileTicks
    /// Where the time signature in force at the first note-on begins, in fileTicks from the file's start:
    /// the song's bars are counted from there. A copy of the meter in force begins nothing. 0 when the
    /// file has none before its first note-on.
    double barsFrom = 0;
    /// Where a copy of that meter stands later, still before the first note-on: the bars may be counted
    /// from one of them instead, by where the notes' downbeats fall.
    std::vector<double> barsMayBeginAt;
    Scale scale;  ///< from the first key signature; C major without one
    std::optional<UnknownStatus> firstUnknownStatus;
};

/// Reads the first track as far as its bytes go. Empty when the bytes are no MIDI file with musical time.
std::optional<Song> readSong(std::string_view bytes);

}  // namespace song
