// What the rules, the painters and the controls of one game share. The controller owns it, and it lasts
// as long as they do.
#pragma once

#include "game/paint/sparks.h"
#include "game/play/end_timer.h"
#include "game/play/kept_lights.h"
#include "game/play/leading_notes.h"
#include "game/play/rest_count.h"
#include "game/play/tally.h"
#include "game/play_state.h"
#include "game/strip/strip.h"
#include "keyboard/camera/game_camera.h"
#include "keyboard/input_detect.h"
#include "sheet/sheet_object.h"
#include "song/dispatch.h"
#include "sound/song_voices.h"

namespace game {

struct Scene {
    Scene(runtime::Object& controller, Strip tiles, keyboard::oInputDetect& keyboardHub,
          keyboard::cam_zub& gameCamera);

    keyboard::Keys& keys() const { return hub.keys_Current_Playing; }
    keyboard::oKey& keyOf(const Tile& tile) const { return keys()[tile.noteOfSection]; }
    /// Puts out every key's light, and lets no key wait.
    void clearKeys();
    /// How much more the camera squeezes the room's height than its width.
    double scale_Y() const;

    keyboard::oInputDetect& hub;
    keyboard::cam_zub& camera;
    Strip strip;
    PlayState state;

    sound::SongVoices voices;
    song::Dispatch dispatch;
    LeadingNotes leadingNotes;

    /// The first tile of the chord that was armed last; null when that was a single key.
    const Tile* armedChord = nullptr;
    KeptLights keptLights;
    /// Sheet mode: the eye is shut, and the player reads from the notation alone.
    bool hidesReadingAids = false;
    /// Sheet mode: the notation, which takes the tiles' place.
    runtime::Handle<sheet::oSheet> sheet;

    Tally tally;
    RestCount rest;
    EndTimer endTimer;
    Sparks sparks;
};

/// Lets all that sounds die away.
void fadeOutVoices();

}  // namespace game
