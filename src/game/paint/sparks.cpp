/*
 * Emits the particles that mark a hit: a one-frame glint, which the caller repeats while a note
 * sounds, and a longer burst coloured by the timing of the press.
 */
#include "game/paint/sparks.h"

#include "runtime/engine.h"

namespace game {
namespace {

// Both kinds fade out, as their end alpha is 0, and blend additively, so overlapping sparks
// brighten each other.
constexpr runtime::ParticleType ptSP(int shortestLife, int longestLife, double size) {
    return {.shape = runtime::ParticleShape::spark,
            .shortestLife = shortestLife,
            .longestLife = longestLife,
            .endAlpha = 0,
            .size = {size, size, 0.005, 0.01},
            .orientation = {0, 359, 1, 0.01},
            .blend = runtime::Blend::add};
}

constexpr runtime::ParticleType glint = ptSP(1, 1, 0.5);
constexpr runtime::ParticleType burst = ptSP(30, 60, 0.2);

}  // namespace

Sparks::Sparks() : partSystem_(runtime::create<runtime::ParticleSystem>(runtime::layer::beneathKeyboard)) {}

void Sparks::flicker(runtime::Point at) {
    partSystem_.emit(glint, at);
}

void Sparks::effectOnHit_byAccuray(runtime::Point at, Rhythm rhythm) {
    // Aqua means accurate; every other judgement is red.
    partSystem_.emit(burst, at, 1,
                     rhythm == Rhythm::rhythmAccurate ? runtime::colour::aqua : runtime::colour::red);
}

}  // namespace game
