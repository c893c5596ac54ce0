/*
 * Emits, moves and draws particles that each carry their own copy of their type. Emitting draws
 * the random starting values, each step adds the growth, and drawing blends colour and alpha by
 * the share of life that has passed. Step and draw depend on each other: a particle stands still
 * until it has been drawn once.
 */
#include "runtime/draw/particles.h"

#include <array>
#include <cmath>

#include "runtime/draw/canvas.h"
#include "runtime/engine.h"

namespace runtime {
namespace {

Sprite pictureOf(ParticleShape shape) {
    // In the order of the shapes' enumerators, which serve as indices.
    constexpr std::array names{"particle_spark", "particle_star", "particle_smoke", "particle_flare",
                               "particle_sphere"};
    return {names.at(static_cast<size_t>(shape)), origin::centre};
}

double startOf(const Varying& quantity) {
    return chance().real(quantity.least, quantity.most);
}

// The strayed value is used for one frame and not stored, so straying does not add up.
double wiggled(double value, const Varying& quantity) {
    return quantity.wiggle == 0 ? value : value + chance().real(-quantity.wiggle, quantity.wiggle);
}

}  // namespace

void ParticleSystem::emit(const ParticleType& type, Point at, int count, std::optional<Colour> colour) {
    for (int i = 0; i < count; ++i) {
        Particle particle{type,
                          at,
                          chance().integer(type.shortestLife, type.longestLife),
                          startOf(type.size),
                          startOf(type.orientation),
                          startOf(type.direction),
                          startOf(type.speed)};
        // Changes this particle's copy alone; with both ends alike, the colour stays constant
        // through its life.
        if (colour) particle.type.startColour = particle.type.endColour = *colour;
        particles_.push_back(particle);
    }
}

void ParticleSystem::step() {
    for (Particle& particle : particles_) {
        if (!particle.drawn) continue;  // even a life of one frame is seen
        const ParticleType& type = particle.type;
        ++particle.age;
        particle.size += type.size.growth;
        particle.orientation += type.orientation.growth;
        particle.direction += type.direction.growth;
        particle.speed += type.speed.growth;
        // The fall gathers apart from speed and direction: gravity 0.5 moves a particle down by
        // 0.5, 1 and 1.5 in its first three steps, 3 units in all.
        particle.fall += type.gravity;
        const Point move =
            turned({wiggled(particle.speed, type.speed), 0}, wiggled(particle.direction, type.direction));
        particle.at = particle.at + move + Point{0, particle.fall};
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::draw(Canvas& canvas) {
    for (Particle& particle : particles_) {
        const ParticleType& type = particle.type;
        // With a life of 4 the drawn shares are 0, 0.25, 0.5 and 0.75: the step that would reach 1
        // removes the particle.
        const double lived = static_cast<double>(particle.age) / particle.life;
        canvas.blend = type.blend;
        canvas.sprite(pictureOf(type.shape), particle.at,
                      {.scale = wiggled(particle.size, type.size),
                       .angle = wiggled(particle.orientation, type.orientation),
                       .tint = mix(type.startColour, type.endColour, lived),
                       .alpha = std::lerp(type.startAlpha, type.endAlpha, lived)});
        particle.drawn = true;
    }
    canvas.blend = Blend::normal;
}

}  // namespace runtime
