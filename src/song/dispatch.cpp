/*
 * Sorts each fired record into a chord for the panel, a piano note, a pedal move or a tempo
 * change, and drops the others. Notes are transposed and checked against the keyboard before they
 * reach the voices. The song settings are read from the globals as each record arrives, so a
 * change takes effect from the next record on.
 */
#include "song/dispatch.h"

#include "app/global.h"
#include "song/global.h"

namespace song {
namespace {

int pitchClassOf(int note) {
    constexpr int pitchClasses = 12;
    // The remainder of a negative number is negative in C++, so a note transposed to -1 needs the
    // second step to become 11.
    return (note % pitchClasses + pitchClasses) % pitchClasses;
}

}  // namespace

void Dispatch::messageMidi(const SongEvent& record, FiringTile tile) {
    if (isShownAsChord(record)) {
        // In real-piano mode the chord channel is silent, and the panel keeps what it shows.
        if (app::global.pitchDetection) return;
        options_.nextChord(global.sharp_or_bemol, pitchClassOf(record.note() + global.transpose_shift),
                           record.velocity());
    } else if (record.isNote()) {
        messageIsPianoNote(record, tile);
    } else if (record.eventType == EventType::eventControl && global.allowPedal) {
        messageIsPedal(record);
    } else if (record.eventType == EventType::eventTempo && global.useTempo) {
        setTempo(record.beatsPerMinute());
    }
}

// Only note-ons qualify; the channel's note-offs still go the way of piano notes. Without a
// nextChord callback the chords are played as notes.
bool Dispatch::isShownAsChord(const SongEvent& record) const {
    // The master level plays the chord channel like any other.
    return global.hasChords && record.isNoteOn() && record.eventChannel == chordChannel &&
           options_.nextChord && app::global.currentGameLevel != app::levelMaster;
}

void Dispatch::messageIsPianoNote(const SongEvent& record, FiringTile tile) {
    const int channel = record.eventChannel;
    const bool isDrum = channel == drumChannel;
    // A drum's note names an instrument and no pitch, so it is not transposed.
    const int note = record.note() + (isDrum ? 0 : global.transpose_shift);
    // The check uses the transposed note, so a shift can push a note off the keyboard and silence
    // it.
    if ((isDrum && !options_.playsDrums) || !isOnKeyboard(note)) return;

    // By MIDI convention a note-on with velocity 0 is a note-off.
    if (record.isNoteOn() && record.velocity() > 0) {
        messageIsPianoToPlay({note, static_cast<double>(record.velocity()), channel, tile.myID});
    } else {
        messageIsPianoToMute(channel, note, tile);
    }
}

void Dispatch::messageIsPianoToPlay(const sound::SongNote& played) {
    constexpr double restrikeFade = 8;
    // Fades the channel's earlier voice on this note before the held-key test, so it fades even
    // when the new note is left out.
    voices_.fadeNote(played.channel, played.note, restrikeFade);
    if (options_.isKeyHeld && options_.isKeyHeld(played.note)) return;
    voices_.playNote(played, currentVoicing());
}

void Dispatch::messageIsPianoToMute(int channel, int note, FiringTile tile) {
    // A late note-off must not cut a newer strike: if tile 5 has struck the note again, the
    // note-off from overlapping tile 4 is ignored.
    const bool struckByLaterTile = tile.isOverlapping && voices_.tileOf(channel, note) > tile.myID;
    if (struckByLaterTile) return;
    voices_.releaseNote(channel, note, global.channel_statistics[channel].originalProgram, global.decayTime);
}

void Dispatch::messageIsPedal(const SongEvent& record) {
    if (record.eventData1 != sustainPedal) return;
    // There is no half pedal: any value above 0 presses it.
    if (record.eventData2 > 0) {
        voices_.pressPedal();
    } else {
        voices_.releasePedal();
    }
}

// Builds a fresh snapshot for each struck note. Programs are filled from channel 1, as slot 0
// stands for no channel.
sound::SongVoicing currentVoicing() {
    sound::SongVoicing voicing{.splitted_to_piano = global.fileName_Text == splitted_to_piano,
                               .pitchDetection = app::global.pitchDetection,
                               .minVolume = static_cast<double>(global.minVolume),
                               .maxVolume = static_cast<double>(global.maxVolume)};
    for (int channel = 1; channel <= lastChannel; ++channel) {
        voicing.originalProgram[channel] = global.channel_statistics[channel].originalProgram;
    }
    return voicing;
}

}  // namespace song
