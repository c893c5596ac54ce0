// The glints where tiles are hit.
#pragma once

#include "game/play/tally.h"
#include "runtime/draw/particles.h"

namespace game {

class Sparks {
public:
    Sparks();

    /// Lasts one frame, so that one in every frame flickers for as long as a note sounds.
    void flicker(runtime::Point at);
    /// The master level's burst, whose colour tells the player how the press was judged.
    void effectOnHit_byAccuray(runtime::Point at, Rhythm rhythm);

private:
    runtime::ParticleSystem& partSystem_;
};

}  // namespace game
