/*
 * Builds the settings of five kinds of particle, each function returning a fresh value. Three use
 * fixed figures, while the two grey smokes take their size from the column count in app::global at
 * the moment of the call. Fields that a function does not name keep the defaults of ParticleType.
 */
#include "portrait/particles.h"

#include "app/global.h"

namespace portrait {
namespace {

using runtime::ParticleShape;
using runtime::ParticleType;
namespace colour = runtime::colour;

/// Smoke is the smaller, the more columns the game is set up for.
double perColumn(double size) {
    // The argument is a double, so the fraction survives even if the count is an integer: 8 over 5
    // columns gives 1.6. The count must not be zero.
    return size / app::global.columnsPortraitGame;
}

}  // namespace

ParticleType pt() {
    return {.shape = ParticleShape::smoke,
            .shortestLife = 3,
            .longestLife = 10,
            .startAlpha = 1,
            .endAlpha = 0.4,
            .size = {0.3, 1, 0.01, 0.01},
            .orientation = {0, 359, 0, 0.1}};
}

ParticleType ptStar() {
    return {.shape = ParticleShape::star,
            .shortestLife = 60,
            .longestLife = 60,
            .size = {0.01, 0.01, 0.008, 0},
            .orientation = {0, 359, 0.01, 0.1},
            .direction = {45, 135},
            .speed = {1, 1.2, 0.01},
            .gravity = 0.08};
}

ParticleType ptSmoke2() {
    // With 4 columns s is 2, and the third size figure becomes 0.5.
    const double s = perColumn(8);
    return {.shape = ParticleShape::flare,
            .shortestLife = 5,
            .longestLife = 7,
            .startAlpha = 1,
            .endAlpha = 0,
            .startColour = colour::grey,
            .endColour = colour::black,
            .size = {s, s, s / 4, 0},
            .orientation = {0, 359, 0, 2},
            .direction = {90, 90},
            .speed = {0.2, 0.2, 0.2}};
}

ParticleType ptSmoke() {
    // With 4 columns s is 3, and the size starts from half of that, 1.5.
    const double s = perColumn(12);
    return {.shape = ParticleShape::smoke,
            .shortestLife = 30,
            .longestLife = 30,
            .startAlpha = 1,
            .endAlpha = 0,
            .startColour = colour::grey,
            .endColour = colour::black,
            .size = {s / 2, s / 2, s * 0.05, 0},
            .orientation = {0, 359, 0, 2},
            .gravity = 0.2};
}

ParticleType ptSP() {
    return {.shape = ParticleShape::spark,
            .shortestLife = 1,
            .longestLife = 1,
            .startAlpha = 1,
            .endAlpha = 0,
            .size = {2.1, 2.4, 0.015, 0.01},
            .orientation = {0, 359, 1, 0.01},
            .direction = {45, 135}};
}

}  // namespace portrait
