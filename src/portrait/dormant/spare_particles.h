// Particle types that the tiles game makes ready beside its own and never emits: a slower star, a faint
// sphere and a quick star for the screen's overlay.
#pragma once

#include "runtime/draw/particles.h"

namespace portrait {

/// As the leaping star, but growing half as fast.
runtime::ParticleType ptStar2();
/// A faint sphere that swells a little and fades.
runtime::ParticleType ptG();
/// A star that leaps up fast and lives twice as long.
runtime::ParticleType ptStarGui();

}  // namespace portrait
