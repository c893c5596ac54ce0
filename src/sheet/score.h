// What the engraver reads of a song: the onsets of its staves, its signatures and its length. Times are
// appTicks from the song's start, its leading silence included.
#pragma once

#include <vector>

namespace sheet {

/// A note that starts at an onset, and how long it sounds.
struct Pair {
    int midi = 60;
    double length = 0;
};

/// One section of the song: the notes that each staff begins there, lowest first or in any order.
struct Onset {
    double time = 0;
    std::vector<std::vector<Pair>> notes;  ///< by staff; empty when the staff begins nothing
};

struct TimeChange {
    double time = 0;
    int numerator = 4;
    int denominator = 4;
};

struct KeyChange {
    double time = 0;
    int key = 0;  ///< sharps, or flats as a negative count
};

/// A note-on that the clef of its staff looks at.
struct ClefNote {
    double time = 0;
    int staff = 0;
    int midi = 60;
};

struct Score {
    std::vector<int> channels;  ///< the MIDI channel of each staff, top staff first
    double leadingSilence = 0;
    /// Where the opening time signature stands, at or before the first note: its bars are counted from
    /// there. The silence before it is a short measure of its own, or nothing when shorter than a beat or
    /// about as long as a measure or longer.
    double barsFrom = 0;
    /// Later copies of the opening signature, up to the first note: the bars begin at one of them instead
    /// where more of the notes' downbeats fall on bar lines counted from there.
    std::vector<double> barsMayBeginAt;
    double totalTime = 0;  ///< the song's end
    /// The grid onto which the song's times were rounded from its first note on; 0 for none.
    double grid = 0;
    int numerator = 4;  ///< in force at the first note
    int denominator = 4;
    int key = 0;
    std::vector<TimeChange> timeChanges;  ///< after the first note, in time order
    std::vector<KeyChange> keyChanges;
    std::vector<Onset> onsets;
    std::vector<ClefNote> clefNotes;  ///< in time order
    bool imported = false;            ///< a player's own file: no triplets are sought in it

    int staves() const { return static_cast<int>(channels.size()); }
};

}  // namespace sheet
