// What the tiles game's controller draws: the background, the tiles, the lane lines, and over them the
// praise, the speed bar and the "GO!" over the tile to tap.
#include <cmath>
#include <numbers>

#include "app/fonts.h"
#include "app/global.h"
#include "app/helpers.h"
#include "app/outlined.h"
#include "portrait/backgrounds.h"
#include "portrait/bombs.h"
#include "portrait/game_over.h"
#include "portrait/global.h"
#include "portrait/particles.h"
#include "portrait/status.h"
#include "portrait/win_screen.h"
#include "runtime/engine.h"
#include "song/global.h"

namespace portrait {
namespace {

using runtime::Canvas;
using runtime::Paint;
using runtime::Rect;
namespace colour = runtime::colour;

constexpr int crossFadeFrames = 720;
// Strength of the white laid over either kind of background, which pales it behind the dark tiles.
constexpr double veilAlpha = 0.45;
constexpr runtime::Colour tileBlack = runtime::rgb(16, 18, 28);
constexpr runtime::Colour magenta = runtime::rgb(255, 0, 255);
constexpr runtime::Colour goGreen = runtime::rgb(0, 128, 0);

double sine(double degrees) {
    return std::sin(degrees * std::numbers::pi / 180);
}

// A tile's y is its bottom and its top lies at y - height. The arrowhead points up, from a base
// 100 above the bottom to a tip at 190. The shaft runs from 150 above the bottom to 100 below the
// top, so the tile needs to be taller than 250 for it to point the right way.
void drawArrow(Canvas& canvas, const ob& tile) {
    constexpr double lineFromBottom = 150;
    constexpr double lineFromTop = 100;
    constexpr double arrowBase = 100;
    const double middle = tile.x + tile.width / 2;
    const double bottom = tile.y;
    canvas.line({middle, bottom - lineFromBottom}, {middle, bottom - tile.height + lineFromTop}, 6,
                {colour::white});
    canvas.polygon({{middle, bottom - lineFromBottom - 40},
                    {tile.x + 0.6 * tile.width, bottom - arrowBase},
                    {tile.x + 0.4 * tile.width, bottom - arrowBase}},
                   {colour::white});
}

}  // namespace

void oGame_Portrait::drawBegin(Canvas& canvas) {
    drawBackground(canvas);
    if (global.isToCircle) drawWires(canvas, inst, currently_active, shortWire, sonParticles.get());
}

void oGame_Portrait::drawBackground(Canvas& canvas) {
    const Rect screen{0, 0, app::global.ww, app::global.hh};
    if (global.skinTiles == 0) {
        // The first picture is opaque and the second fades in over it. After 720 frames the
        // pointers swap and the counter returns to 0, so the picture that has just become full
        // turns into the opaque one and no jump is seen.
        canvas.spriteStretched(crossFaded[bckPointer1], screen);
        canvas.spriteStretched(crossFaded[bckPointer2], screen, colour::white,
                               static_cast<double>(bck_counter) / crossFadeFrames);
        if (++bck_counter >= crossFadeFrames) {
            bck_counter = 0;
            bckPointer1 = (bckPointer1 + 1) % 2;
            bckPointer2 = (bckPointer2 + 1) % 2;
        }
    } else {
        canvas.spriteStretched(get_backgroud_tiles(global.skinTiles), screen);
    }
    canvas.rectangle(screen, {colour::white, veilAlpha});
}

void oGame_Portrait::draw(Canvas& canvas) {
    // Only tiles from minIndexToUpdate up to, but not including, maxIndexToUpdate are drawn; the
    // rest of the song costs nothing here.
    for (int i = minIndexToUpdate; i < maxIndexToUpdate; ++i) {
        ob& tile = inst[i];
        if (!tile.active || tile.hidden) continue;
        if (global.isToCircle) {
            drawBomb(canvas, tile, song::global.addY);
        } else {
            drawTile(canvas, tile);
        }
    }
}

void oGame_Portrait::drawTile(Canvas& canvas, ob& tile) {
    constexpr double fade = 0.06;
    constexpr double effectGrowth = 5;
    if (tile.my_alpha <= 0) return;
    if (tile.isLong()) return drawLongTile(canvas, tile);

    const Rect box = tile.box();
    canvas.rectangle(box, Paint::vertical(runtime::rgb(44, 48, 70), tileBlack, tile.my_alpha));
    if (!tile.isTriggered) return;
    // The fade advances with drawing: from an alpha of 1 a hit tile is drawn 17 more times, then
    // the test at the top skips it.
    tile.my_alpha -= fade;
    // Zero means the effect has not begun. These are half sizes, so it starts at half the tile and
    // grows to the whole: with a tile 200 by 300, shrinkX goes from 50 to 100 in ten frames and
    // shrinkY from 75 to 150, keeping the tile's proportions.
    if (tile.shrinkX == 0) {
        tile.shrinkX = tile.width / 4;
        tile.shrinkY = tile.height / 4;
    }
    if (tile.shrinkX < tile.width / 2) {
        tile.shrinkX += effectGrowth;
        tile.shrinkY += effectGrowth * tile.height / tile.width;
        const runtime::Point middle = box.centre();
        canvas.rectangle(Rect::around(middle, {2 * tile.shrinkX, 2 * tile.shrinkY}),
                         {colour::aqua, 0.5 * tile.my_alpha});
    }
}

void oGame_Portrait::drawLongTile(Canvas& canvas, ob& tile) {
    constexpr double unfilledAtMost = 60;
    constexpr double smokeAbove = 200;
    const Rect box = tile.box();
    canvas.rectangle(box, Paint::vertical(runtime::rgb(44, 48, 70), tileBlack, tile.my_alpha));
    canvas.rectangle(box.grown(-2), Paint::outline(colour::white, 4, tile.my_alpha));
    drawArrow(canvas, tile);
    if (!tile.isTriggered) return;

    // A negative device_mouse_touched would not be a usable index, so finger 0 is read in its
    // place.
    const runtime::Finger& finger = runtime::input().finger(std::max(tile.device_mouse_touched, 0));
    // Once the finger lifts this stays false, so pressing again does not resume the fill from
    // here.
    tile.effect_touched = tile.effect_touched && finger.held;
    const double top = tile.y - tile.height;
    double filled = tile.length_touched;
    // While held, the fill reaches from the bottom up to the touch: with y at 900 and y_touched at
    // 700 it is 200 long. It ends when the finger lifts or the tile's top comes down to the touch.
    if (tile.effect_touched && top < tile.y_touched) {
        filled = tile.length_touched = tile.y - tile.y_touched;
        if (sonParticles && tile.y_touched < tile.y_Hit)
            sonParticles->emit(ptSmoke2(), {tile.x + tile.width / 2, tile.y_touched - smokeAbove});
    } else if (tile.height - tile.length_touched <= unfilledAtMost) {
        filled = tile.height;
        if (!tile.drew_compliment) praise(tile);
    }
    // A touch below the tile's bottom edge gives a negative length, which is drawn as no fill.
    filled = std::clamp(filled, 0.0, tile.height);
    const Rect fill = Rect::fromCorners(tile.x, tile.y, tile.x + tile.width, tile.y - filled);
    canvas.rectangle(fill, Paint::vertical(colour::black, colour::white, 0.9 * tile.my_alpha));
}

void oGame_Portrait::praise(const ob& tile) {
    constexpr double above = 30;
    // Marked through inst because the parameter is const; myID must be the tile's own index there,
    // or the praise would start again on each draw.
    inst[tile.myID].drew_compliment = true;
    slow_down_compliment = 0;
    // Restarts draw_compliments, which is idle from 180 degrees on.
    ang = 45;
    feedbackTxt = my_compliment;
    xTextPos = tile.x + tile.width / 2;
    yTextPos = tile.y - tile.height - above;
    const double width = app::fn_bold_120.width(feedbackTxt);
    // Fits the text to nine tenths of the tile: 243 for a tile 270 wide, so a text of 486 gets
    // 0.5. An empty text has no width to divide by.
    maxSizeTxt = width > 0 ? 0.9 * tile.width / width : 0.9;
}

void oGame_Portrait::drawEnd(Canvas& canvas) {
    if (runtime::find<oYouWin>() || runtime::find<oSad>()) return;
    // The bombs look counts as one lane, so the loop below draws no lines; four lanes get three.
    const int lanes = global.isToCircle ? 1 : app::global.rows;
    for (int i = 1; i < lanes; ++i) {
        const double x = app::global.ww / lanes * i - 1;
        canvas.line({x, 0}, {x, app::global.hh}, 1, {colour::white});
    }
    // While bringUp is above zero the lane lines stay, but the praise, speed bar and "GO!" wait.
    if (bringUp > 0) return;
    draw_compliments(canvas);
    const bool barShows = isGamePaused && bringUp == 0 && !isGameFinished &&
                          activeTile().y <= SpeedBar::panelShare * app::global.hh;
    if (barShows) speedBar.draw(canvas);
    draw_go_to_start_bombs(canvas);
}

void oGame_Portrait::draw_compliments(Canvas& canvas) {
    constexpr double rise = 6;
    if (ang >= 180) return;
    // The clamp keeps one very long or short frame from making the text jump. At a factor of 1 the
    // praise lasts 68 draws, growing until 90 degrees and then shrinking away.
    const double dt = std::clamp(runtime::frameFactor(), 0.8, 1.25);
    ang += 2 * dt;
    const double size = maxSizeTxt * sine(ang);
    app::drawSet(canvas, app::fn_bold_120, colour::black, runtime::HAlign::centre, runtime::VAlign::middle,
                 std::clamp(sine(ang), 0.0, 1.0));
    app::drawOutline(canvas, {xTextPos, yTextPos - slow_down_compliment}, feedbackTxt,
                     Paint::vertical(magenta, runtime::rgb(255, 160, 64), std::clamp(sine(ang), 0.0, 1.0)),
                     {.distance = 1}, 0.96 * size);
    slow_down_compliment += rise;
}

void oGame_Portrait::draw_go_to_start_bombs(Canvas& canvas) const {
    constexpr double waitBeforeGo = 2;
    constexpr double above = 50;
    if (!isGamePaused || isGameFinished || runtime::secondsNow() - time_create <= waitBeforeGo) return;
    if (runtime::find<oWrongNote>() || !statusBar || !statusBar->isFull(1)) return;
    // Blinks, half a second off and half on: at 3.2 seconds the floor is 6 and nothing shows, at
    // 3.7 it is 7 and the text is drawn.
    if (static_cast<long>(std::floor(2 * runtime::secondsNow())) % 2 == 0) return;
    const ob& tile = activeTile();
    app::drawSet(canvas, app::fn_bold_120, goGreen, runtime::HAlign::centre, runtime::VAlign::bottom);
    app::drawOutline(canvas, {tile.x + tile.width / 2, tile.y - above}, "GO!", goGreen,
                     {.colour = colour::white, .distance = 3});
}

}  // namespace portrait
