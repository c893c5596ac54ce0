/*
 * Builds three particle descriptions and returns them by value; one alters a copy of ptStar, the
 * others are written out in full.
 */
#include "portrait/dormant/spare_particles.h"

#include "portrait/particles.h"

namespace portrait {

runtime::ParticleType ptStar2() {
    // A copy, so the change of growth leaves ptStar's own star as it was.
    runtime::ParticleType star = ptStar();
    star.size.growth = 0.004;
    return star;
}

runtime::ParticleType ptG() {
    return {.shape = runtime::ParticleShape::sphere,
            .shortestLife = 3,
            .longestLife = 10,
            .startAlpha = 0.2,
            .endAlpha = 0,
            .size = {1, 1.6, 0.005, 0.01},
            .orientation = {-30, 30, 0, 0.01}};
}

runtime::ParticleType ptStarGui() {
    // Shortest and longest life are equal, so these stars all last the same time.
    return {.shape = runtime::ParticleShape::star,
            .shortestLife = 120,
            .longestLife = 120,
            .size = {0.01, 0.01, 0.008, 0},
            .orientation = {0, 359, 0.01, 0.1},
            .direction = {0, 180},
            .speed = {5, 5},
            .gravity = 0.2};
}

}  // namespace portrait
