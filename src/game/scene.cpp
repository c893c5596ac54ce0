/*
 * Puts together what one game shares, wires the song's dispatch to the keys and the chord panel,
 * and offers small helpers for the keys, the camera's proportions and the sound.
 */
#include "game/scene.h"

#include <utility>

#include "game/mode.h"
#include "keyboard/chord_panel.h"
#include "runtime/engine.h"
#include "song/global.h"

namespace game {

// The dispatch holds a callback that captures this, so a Scene must stay at the address where it
// was built.
Scene::Scene(runtime::Object& controller, Strip tiles, keyboard::oInputDetect& keyboardHub,
             keyboard::cam_zub& gameCamera)
    : hub(keyboardHub),
      camera(gameCamera),
      strip(std::move(tiles)),
      state{.isToCircle = isMasterLevel()},
      voices(controller),
      dispatch(voices, {.isKeyHeld = [this](int note) { return keys()[note].isPlayed; },
                        .nextChord =
                            [](song::Spelling spelling, int pitchClass, int velocity) {
                                // Looked up anew for each chord, since there may be no panel.
                                auto* chords = runtime::find<keyboard::oChords>();
                                if (chords) chords->nextChord(spelling, pitchClass, velocity);
                            }}) {
    voices.pedal_On = song::global.opening.pedalDown;
}

void Scene::clearKeys() {
    for (keyboard::oKey& key : keys().all()) {
        key.isPlayed = key.isPlayedAuto = key.isTriggerNow = key.now_fake_press = false;
    }
}

double Scene::scale_Y() const {
    // A view twice as high as keyboardScreen and just as wide gives 2.
    return (camera.cameraHeight() / keyboard::keyboardScreen.height) /
           (camera.cameraWidth() / keyboard::keyboardScreen.width);
}

void fadeOutVoices() {
    constexpr double milliseconds = 300;
    sound::fade_all_sounds_of_handler(milliseconds);
}

}  // namespace game
