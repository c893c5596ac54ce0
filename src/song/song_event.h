// The record that a song is made of, and the numbers that MIDI gives to channels and notes.
#pragma once

#include <vector>

namespace song {

constexpr int allChannels = 0;  ///< as the game channel: every choosable channel is played
constexpr int lastChannel = 16;
constexpr int drumChannel = 10;
/// A built-in song may carry its chords here, one note for each: its root, and its type in the velocity.
constexpr int chordChannel = 5;
constexpr int lowestKey = 21;
constexpr int highestKey = 108;
constexpr int highestNote = 127;
constexpr int sustainPedal = 64;  ///< a controller number
constexpr int unusedField = -1;

/// The game's own unit of time, appTicks, counts this many to a quarter note.
constexpr double quarter_ticks_app = 1024;

constexpr bool isOnKeyboard(int note) {
    return note >= lowestKey && note <= highestKey;
}

/// Beside each type: what `eventChannel`, `eventData1` and `eventData2` hold.
enum class EventType {
    eventNoteOff = 0,          ///< channel, note, release velocity
    eventNoteOn = 1,           ///< channel, note, velocity (never 0: that is read as a note-off)
    eventControl = 2,          ///< channel, controller, value
    eventProgram = 3,          ///< channel, program 0 to 127
    eventSkipped = -7,         ///< carries time only
    eventNoOp = -8,            ///< carries time only
    eventTempo = -10,          ///< -, -, microseconds per quarter note
    eventTimeSignature = -88,  ///< numerator, denominator, clocks per click
    eventKeySignature = -89,   ///< sharps, or flats as a negative count
};

struct SongEvent {
    double eventDelta = 0;  ///< fileTicks since the record before
    EventType eventType = EventType::eventNoOp;
    int eventChannel = unusedField;  ///< 1 to 16
    int eventData1 = unusedField;
    int eventData2 = unusedField;

    bool isNoteOn() const { return eventType == EventType::eventNoteOn; }
    bool isNoteOff() const { return eventType == EventType::eventNoteOff; }
    bool isNote() const { return isNoteOn() || isNoteOff(); }
    int note() const { return eventData1; }
    int velocity() const { return eventData2; }
    double beatsPerMinute() const { return 60'000'000.0 / eventData2; }

    bool operator==(const SongEvent&) const = default;
};

using Records = std::vector<SongEvent>;

}  // namespace song
