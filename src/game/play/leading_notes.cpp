/*
 * Starts a tile's leading note at once and remembers its sound with a countdown, which must be
 * advanced once per frame to fade the note out.
 */
#include "game/play/leading_notes.h"

#include "game/strip/strip.h"
#include "runtime/engine.h"
#include "song/dispatch.h"

namespace game {

void LeadingNotes::play(sound::SongVoices& voices, const Tile& tile) {
    constexpr int legatoFrames = 5;
    const sound::SongNote note{.note = tile.noteOfSection,
                               .velocity = static_cast<double>(tile.whatVolume_leading),
                               .channel = tile.channel_of_tile,
                               .tile = tile.myID,
                               .isLeading = true};
    // The time comes from the leading note's height plus 5 frames: one that takes 20 frames to
    // cover fades at the 25th check. The entry is stored even if no sound was started.
    array_of_alarms_0_.push_back({voices.playNote(note, song::currentVoicing()),
                                  framesToCover(tile.height_of_leading_note) + legatoFrames});
}

void LeadingNotes::check_alarms_0_of_tiles(sound::SongVoices& voices) {
    constexpr double fadeMilliseconds = 2;
    for (Sounding& note : array_of_alarms_0_) {
        if (--note.framesLeft > 0) continue;
        // Without a sound there is nothing to fade, but the entry still runs out.
        if (note.audio_index_of_leading_sound != sound::SoundId::none) {
            voices.fade(note.audio_index_of_leading_sound, fadeMilliseconds);
        } else if (runtime::isDesktop()) {
            runtime::dialogs().alert("problem==-1");
        }
    }
    // Removed after the loop, so that the vector does not change while it is walked and no note
    // fades twice.
    std::erase_if(array_of_alarms_0_, [](const Sounding& note) { return note.framesLeft <= 0; });
}

}  // namespace game
