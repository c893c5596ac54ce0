// The particle types of the tiles game. Sizes are factors of the 64-unit shapes.
#pragma once

#include "runtime/draw/particles.h"

namespace portrait {

/// A puff of smoke, for the developer's key B.
runtime::ParticleType pt();
/// A yellow star that leaps and falls, for the developer's key C.
runtime::ParticleType ptStar();
/// Grey smoke that rises from a long tile while it is held.
runtime::ParticleType ptSmoke2();
/// The smoke of a bomb that is hit.
runtime::ParticleType ptSmoke();
/// The sparks of a burning fuse.
runtime::ParticleType ptSP();

}  // namespace portrait
