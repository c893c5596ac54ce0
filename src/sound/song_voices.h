// The sound of a running game: its voices, which of them sounds on each channel and note, and the
// song's sustain pedal. Each game controller owns one for the life of its screen.
#pragma once

#include <array>
#include <vector>

#include "runtime/engine.h"
#include "runtime/objects/object.h"
#include "sound/song_voicing.h"
#include "sound/voice_map.h"

namespace sound {

struct SongNote {
    int note = 0;  ///< 21 to 108.
    double velocity = 0;
    int channel = 0;  ///< 1 to 16.
    int tile = 0;     ///< The number of the tile that plays it.
    /// The master level's leading note stays out of the note table: its tile fades it.
    bool isLeading = false;
};

class SongVoices {
public:
    /// The pedal's delay is an alarm of `controller`.
    explicit SongVoices(runtime::Object& controller, runtime::Mixer& mixer = runtime::mixer());

    /// Starts a note of the song in place of the one that sounds on its channel and key.
    SoundId playNote(const SongNote& played, const SongVoicing& song);
    /// Starts a note at exactly this gain, outside the note table.
    SoundId playNote_manual(int note, double gain, BankId bank) { return voices_.start(bank, note, gain); }
    /// The sour chord of a miss in the tiles game.
    void failSound();

    /// A note-off: fades the note and forgets it, unless the pedal holds it. `program` is the channel's.
    void releaseNote(int channel, int note, int program, double milliseconds);
    /// Fades what sounds on this channel and key, pedal or no pedal, and leaves the note table as it is.
    void fadeNote(int channel, int note, double milliseconds) { fade(soundOf(channel, note), milliseconds); }
    void fade(SoundId voice, double milliseconds) { voices_.fade(voice, milliseconds); }

    /// From the note table: none and 0 where no voice is recorded.
    SoundId soundOf(int channel, int note) const { return notes_Current_Playing.at(channel).at(note).sound; }
    int tileOf(int channel, int note) const { return notes_Current_Playing.at(channel).at(note).tile; }

    /// The pedal takes hold a few frames later, so that it does not catch the chord that is just ending.
    void pressPedal();
    /// Lets go of the notes that the pedal holds, and of a press that has not yet taken hold.
    void releasePedal();

    /// The controller passes on every notice that it gets.
    void audioPlayback(const runtime::BufferPlayed& notice) { voices_.audioPlayback(notice); }

    /// The game clears it itself at a scrub and at the song's end.
    bool pedal_On = false;

private:
    static constexpr int highestNote = 108;

    struct PlayingNote {
        SoundId sound = SoundId::none;
        int tile = 0;
    };

    double gainOf(const SongNote& played, const SongVoicing& song) const;

    VoiceMap voices_;
    std::array<std::array<PlayingNote, highestNote + 1>, lastChannel + 1> notes_Current_Playing{};
    std::vector<SoundId> queue_waiting_to_fade_when_pedal_off;
    runtime::Alarm pedalDelay_;
};

}  // namespace sound
