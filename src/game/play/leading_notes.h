// In the master level it is the player's press that sounds a tile's note, early or late as it may be,
// and the note then lasts as long as the song has it.
#pragma once

#include <vector>

#include "game/strip/tile.h"
#include "sound/song_voices.h"

namespace game {

class LeadingNotes {
public:
    void play(sound::SongVoices& voices, const Tile& tile);
    /// Counts a frame, and ends the notes whose time is up.
    void check_alarms_0_of_tiles(sound::SongVoices& voices);

private:
    struct Sounding {
        sound::SoundId audio_index_of_leading_sound;
        int framesLeft;
    };

    std::vector<Sounding> array_of_alarms_0_;
};

}  // namespace game
