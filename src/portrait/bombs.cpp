/*
 * Lays out, draws and fades the bombs that replace plain tiles. layOutBombs stores a size and
 * angle in each tile, which drawWires and drawBomb then read, so it has to run again when the
 * tiles or the look change. A tile's isTriggered flag switches its wire from whole to burning, and
 * its bomb to a fading prize.
 */
#include "portrait/bombs.h"

#include <cmath>
#include <numbers>

#include "app/global.h"
#include "portrait/particles.h"
#include "runtime/engine.h"

namespace portrait {
namespace {

using runtime::Canvas;
using runtime::Point;
namespace colour = runtime::colour;

constexpr runtime::Sprite bombPicture{"sBomb2", runtime::origin::centre};
constexpr runtime::Sprite prizePicture{"sPrize", runtime::origin::centre};
constexpr double bombScale = 1.0 / 3;
constexpr double prizeScale = 0.25;
constexpr runtime::Colour wireColour = runtime::rgb(60, 45, 35);

Point centreOf(const ob& tile) {
    return tile.box().centre();
}

void sparkle(Point at, runtime::ParticleSystem* sparks) {
    if (!sparks) return;
    sparks->emit(ptSP(), at, 1, colour::red);
    sparks->emit(ptSP(), at, 1, colour::yellow);
    sparks->emit(ptSP(), at);
}

/// Where the wire from `from` to `to` crosses the line, or `from` when it does not.
Point crossing(Point from, Point to, double lineY) {
    // Equal heights would divide by zero, and a positive product means both ends lie on one side
    // of the line. From y 300 to y 100 with the line at 200, the share is 0.5.
    if (from.y == to.y || (lineY - from.y) * (lineY - to.y) > 0) return from;
    const double share = (lineY - from.y) / (to.y - from.y);
    return from + (to - from) * share;
}

}  // namespace

void layOutBombs(Tiles& tiles, bool bombs) {
    const double size = bombs ? bombPicture.width() * bombScale : 0;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        ob& tile = tiles[i];
        tile.bombSize = size;
        tile.angle = 0;
        if (!bombs || i == 0) continue;
        // After a first tile of zero length, tile 1 keeps angle 0 like tile 0, and turning starts
        // with tile 2.
        const bool sharedStart = tiles[0].myLength == 0 && i == 1;
        if (sharedStart) continue;
        const Point step = centreOf(tile) - centreOf(tiles[i - 1]);
        // Screen y grows downwards, hence the minus; taking off 90 makes straight up 0. A step of
        // (100, -100) gives 45 - 90 = -45.
        tile.angle = std::atan2(-step.y, step.x) * 180 / std::numbers::pi - 90;
    }
}

void drawWires(Canvas& canvas, const Tiles& tiles, int active, bool shortWire,
               runtime::ParticleSystem* sparks) {
    constexpr double width = 6;
    for (const ob& tile : tiles) {
        // A wire is gone once the bomb at its far end is hit. `next` must be negative or a valid
        // index.
        if (!tile.active || tile.next < 0 || tiles[tile.next].isTriggered) continue;
        const Point from = centreOf(tile);
        const Point to = centreOf(tiles[tile.next]);
        if (!tile.isTriggered) {
            canvas.line(from, to, width, {wireColour});
            continue;
        }
        // The fire runs up the wire from where the bomb was hit.
        const Point burning = crossing(from, to, tile.yHit - tile.bombSize / 2);
        // If the fire line misses the wire, `burning` is the bomb's own centre and the whole wire
        // is drawn.
        canvas.line(burning, to, width, {wireColour});
        sparkle(burning, sparks);
    }
    if (!shortWire || active < 0 || active >= static_cast<int>(tiles.size())) return;
    const ob& waiting = tiles[active];
    // The fuse is the shorter, the more columns the game is set up for.
    const double fuseLength = 900.0 / app::global.columnsPortraitGame;
    const Point base = centreOf(waiting);
    // Points straight up before it is turned with the bomb; four columns make it 900 / 4 = 225
    // long.
    const Point end = base + runtime::turned({0, -fuseLength}, waiting.angle);
    canvas.line(base, end, width, {wireColour});
    sparkle(end, sparks);
}

void drawBomb(Canvas& canvas, ob& tile, double drift) {
    constexpr double prizeFade = 0.06;
    if (!tile.isTriggered) {
        const runtime::Colour tint = tile.missed ? colour::red : colour::white;
        canvas.sprite(bombPicture, centreOf(tile), {.scale = bombScale, .angle = tile.angle, .tint = tint});
        return;
    }
    if (tile.prizeAlpha <= 0) return;
    tile.prizeAt.y += drift / 2;
    tile.prizeAngle += runtime::chance().real(-1, 1);
    canvas.sprite(prizePicture, tile.prizeAt,
                  {.scale = prizeScale, .angle = tile.prizeAngle, .alpha = tile.prizeAlpha});
    // Each call changes the tile, so call once a frame. A prize starting at alpha 1 is drawn 17
    // times.
    tile.prizeAlpha -= prizeFade;
}

void explode(const ob& tile, runtime::ParticleSystem& smoke) {
    smoke.emit(ptSmoke(), centreOf(tile), 2);
}

}  // namespace portrait
