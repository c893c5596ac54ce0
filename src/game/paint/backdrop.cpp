/*
 * Fills the view above the keys with a vertical gradient and, unless the game is paused, draws a
 * thin line up from each C and F key in view.
 */
#include "game/paint/backdrop.h"

#include "game/mode.h"

namespace game {

runtime::Colour backgroundColour() {
    return isWatchLevel() ? runtime::rgb(30, 30, 30) : runtime::colour::black;
}

void drawLanes(runtime::Canvas& canvas, const Scene& scene) {
    constexpr runtime::Colour glow = runtime::rgb(30, 42, 84);
    constexpr double lineWidth = 0.6;
    constexpr int noteC = 0;
    constexpr int noteF = 5;

    runtime::Rect sky = scene.camera.view();
    sky.height = octave_y - sky.y;
    canvas.rectangle(sky, runtime::Paint::vertical(backgroundColour(), glow));
    if (scene.state.isGamePaused) return;

    for (const keyboard::oKey& key : scene.keys().inView()) {
        const int pitch = key.myID % keyboard::notesPerOctave;
        // Remainder 0 is C and 5 is F, the two white keys that follow another white key directly.
        if (pitch != noteC && pitch != noteF) continue;
        canvas.rectangle({key.box.x, sky.y, lineWidth, sky.height},
                         {runtime::colour::white, pitch == noteC ? 0.14 : 0.06});
    }
}

}  // namespace game
