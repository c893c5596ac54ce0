/*
 * Writes the number of fingers above the keys of an armed chord, midway between its outermost
 * notes, in every mode but sheet mode.
 */
#include "game/paint/chord_warning.h"

#include <algorithm>
#include <string>

#include "app/fonts.h"
#include "app/helpers.h"
#include "app/outlined.h"
#include "app/text/translation.h"
#include "game/mode.h"
#include "game/paint/tile_shape.h"

namespace game {

void warn_more_than_one_finger(runtime::Canvas& canvas, Scene& scene) {
    constexpr double size = 0.27;
    constexpr double aboveKeys = 14;
    if (isSheetMode() || !scene.state.isOnShow() || !scene.armedChord) return;

    const Tile& chord = *scene.armedChord;
    const auto isPlayed = [](const Tile& tile) { return tile.play.isTriggered; };
    // One triggered tile of the bunch is enough to remove the text, even while the others are
    // still awaited.
    if (std::ranges::any_of(scene.strip.bunchOf(chord), isPlayed)) return;

    const std::string count = std::to_string(chord.number_of_tiles_in_bunch);
    const std::string fingers = app::getTranslation("fingers!!");
    const double left = keyboard::keyBox(chord.most_left_note_in_bunch).x;
    const double right = keyboard::keyBox(chord.most_right_note_in_bunch).x;

    app::drawSet(canvas, app::displayFont, runtime::colour::red, runtime::HAlign::centre,
                 runtime::VAlign::middle);
    // Both positions are left edges, so a tile's width is added before halving: 100 and 140 with a
    // width of 10 give 125.
    app::drawOutline(canvas, {(left + right + tileWidth) / 2, octave_y - aboveKeys},
                     app::semiticLanguage() ? fingers + " " + count : count + " " + fingers,
                     runtime::colour::red, {runtime::colour::white, 0.8}, {size / scene.scale_Y(), size});
}

}  // namespace game
