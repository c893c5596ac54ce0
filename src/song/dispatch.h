// Turns the records that the tiles fire into sound and speed. Each game controller owns one.
#pragma once

#include <functional>

#include "song/scales.h"
#include "song/song_event.h"
#include "sound/song_voices.h"

namespace song {

struct FiringTile {
    int myID = 0;
    bool isOverlapping = false;  ///< the next tile was pressed while this one still had records to fire
};

class Dispatch {
public:
    struct Options {
        bool playsDrums = true;
        /// A key that a finger holds in free play already sounds, so the song leaves its note out.
        std::function<bool(int note)> isKeyHeld;
        /// The falling-note game's chord panel, where the chord channel can be shown in place of its
        /// notes. The tiles game has none. It shows nothing while the panel is not on the screen.
        std::function<void(Spelling, int pitchClass, int velocity)> nextChord;
    };

    Dispatch(sound::SongVoices& voices, Options options) : voices_(voices), options_(std::move(options)) {}

    void messageMidi(const SongEvent& record, FiringTile tile);

private:
    /// The chord channel is being shown, not played.
    bool isShownAsChord(const SongEvent& record) const;
    void messageIsPianoNote(const SongEvent& record, FiringTile tile);
    void messageIsPianoToPlay(const sound::SongNote& played);
    void messageIsPianoToMute(int channel, int note, FiringTile tile);
    void messageIsPedal(const SongEvent& record);

    sound::SongVoices& voices_;
    Options options_;
};

/// How the loaded song's notes are voiced at this moment.
sound::SongVoicing currentVoicing();

}  // namespace song
