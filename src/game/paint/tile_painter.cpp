#include "game/paint/tile_painter.h"

#include <algorithm>

#include "app/fonts.h"
#include "app/helpers.h"
#include "app/outlined.h"
#include "game/mode.h"
#include "game/paint/tile_shape.h"
#include "song/scales.h"

namespace game {
namespace {

using runtime::Canvas;
using runtime::Rect;
namespace colour = runtime::colour;

constexpr runtime::Sprite sNoteWhite{"sNoteWhite"};
constexpr double rad_rnd = 7;
/// What is left of a sounding tile below this height is too short for a spark.
constexpr double stub = 13;

/// A bar leaves a gap at both ends, so that repeated notes stand apart.
Rect barOf(const Tile& tile, double top, double bottom) {
    constexpr double gap = 2;
    constexpr double thinnest = 2;
    const double height = std::max(bottom - top - 2 * gap, thinnest);
    return {tileX(tile) - 1, bottom - gap - height, tileWidth + 1, height};
}

void drawBar(Canvas& canvas, const Tile& tile, const Rect& bar, double alpha = 1) {
    constexpr double sheen = 0.3;
    const runtime::Colour lit = runtime::mix(tile.blend_of_tile, colour::white, sheen);
    canvas.roundedRectangle(bar, rad_rnd, runtime::Paint::horizontal(lit, tile.blend_of_tile, alpha));
}

bool isSounding(const Tile& tile, double top) {
    return tile.play.yHit && *tile.play.yHit > top + stub;
}

void sparkle(Scene& scene, const Tile& tile) {
    constexpr double intoKeyboard = 4;
    const double y = *tile.play.yHit;
    scene.sparks.flicker({tileX(tile) + tileWidth / 2, y + 2 > octave_y ? y + intoKeyboard : y});
}

void print_note_on_tile(Canvas& canvas, const Scene& scene, const Tile& tile) {
    const song::NoteName name = song::spellNote(tile.noteOfSection, song::global.sharp_or_bemol);
    const bool isWhite = name.isWhite();
    const double size = isWhite ? 0.19 : 0.16;
    const app::Outline outline{isWhite ? colour::black : colour::white, isWhite ? 0.5 : 0.3,
                               app::Outline::Pattern::circle};

    app::drawSet(canvas, isWhite ? app::fn_bold_120 : app::arialSharp, colour::white, runtime::HAlign::centre,
                 runtime::VAlign::bottom);
    app::drawOutline(canvas, {tileX(tile) + tileWidth / 2, tile.y() - 2}, name.text(),
                     isWhite ? colour::white : colour::black, outline, {size, size * scene.scale_Y()});
}

/// An ensemble has too many notes to name, and a wide view leaves no room for the letters.
bool namesFit(const Scene& scene) {
    constexpr double widestView = 1000;
    return song::global.playable.count_active_channels() <= 2 && scene.camera.cameraWidth() < widestView;
}

/// The watch level draws each note as long as it sounds.
void draw_tiles_at_OG_level1(Canvas& canvas, Scene& scene, const Tile& tile) {
    if (hasReached(tile.topOfNote(), octave_y)) return;
    const Rect bar = barOf(tile, tile.topOfNote(), tile.y());
    canvas.roundedRectangle(bar.grown(1), rad_rnd, {colour::black});
    drawBar(canvas, tile, bar);
    if (isSounding(tile, tile.topOfNote())) sparkle(scene, tile);
    if (namesFit(scene) && !hasReached(tile.y(), octave_y)) print_note_on_tile(canvas, scene, tile);
}

/// The practice level draws it up to the next one, and it burns away from where it was hit.
void draw_tiles_at_OG_level2(Canvas& canvas, Scene& scene, const Tile& tile) {
    constexpr double burnt = 0.1;
    if (isRealPianoMode() && tile.isInChord() && !tile.isLastOfBunch()) return;
    if (!tile.play.yHit) return drawBar(canvas, tile, barOf(tile, tile.top(), tile.y()));
    if (!isSounding(tile, tile.top())) return;

    Rect bar = barOf(tile, tile.top(), tile.y());
    drawBar(canvas, tile, bar, burnt);
    bar.height = *tile.play.yHit - bar.y;
    drawBar(canvas, tile, bar);
    sparkle(scene, tile);
}

void draw_tiles_at_OG_level3(Canvas& canvas, const Scene& scene, const Tile& tile) {
    constexpr double opacity = 0.9;
    if (tile.play.yHit && scene.state.isToCircle) return;
    canvas.spriteStretched(sNoteWhite, Rect::around(noteHeadCentre(tile), noteHeadSize(scene.camera)),
                           tile.color_for_chord, opacity);
}

}  // namespace

void draw_tiles_at_OG(Canvas& canvas, Scene& scene) {
    if (isSheetMode()) return;
    for (const Tile& tile : scene.strip.window()) {
        if (!tile.isVisible()) continue;
        if (isWatchLevel()) draw_tiles_at_OG_level1(canvas, scene, tile);
        if (isPracticeLevel()) draw_tiles_at_OG_level2(canvas, scene, tile);
        if (isMasterLevel()) draw_tiles_at_OG_level3(canvas, scene, tile);
    }
}

}  // namespace game
