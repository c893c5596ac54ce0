// The bombs look of the tiles game: each tile is a bomb in the middle of its lane, joined to the next
// by a fuse that burns once the bomb has gone off.
#pragma once

#include "portrait/tile.h"
#include "runtime/draw/canvas.h"
#include "runtime/draw/particles.h"

namespace portrait {

/// Turns the laid-out tiles into bombs, or back into tiles.
void layOutBombs(Tiles& tiles, bool bombs);

/// The fuses, behind the bombs. `shortWire` adds the short fuse of the bomb to tap, which burns.
void drawWires(runtime::Canvas& canvas, const Tiles& tiles, int active, bool shortWire,
               runtime::ParticleSystem* sparks);
/// A bomb, or after its hit the prize that it leaves. `drift` is how far the strip moved this frame.
void drawBomb(runtime::Canvas& canvas, ob& tile, double drift);
/// The smoke of a bomb that goes off.
void explode(const ob& tile, runtime::ParticleSystem& smoke);

}  // namespace portrait
