// Sparks, stars and smoke: short-lived pictures that move, grow and fade by themselves.
#pragma once

#include <optional>
#include <vector>

#include "runtime/draw/draw_list.h"
#include "runtime/objects/object.h"

namespace runtime {

/// Each is 64 units across at size 1.
enum class ParticleShape { spark, star, smoke, flare, sphere };

/// A quantity that starts somewhere between two values, and then changes every frame.
struct Varying {
    double least = 0;
    double most = 0;
    double growth = 0;
    double wiggle = 0;  ///< how far it may stray from its course in any one frame
};

/// Times are in frames, and directions in degrees counter-clockwise: 270 points down.
struct ParticleType {
    ParticleShape shape = ParticleShape::spark;
    int shortestLife = 60;
    int longestLife = 60;
    double startAlpha = 1;
    double endAlpha = 1;
    Colour startColour = colour::white;
    Colour endColour = colour::white;
    Varying size{1, 1};
    Varying orientation;
    Varying direction;
    Varying speed;
    double gravity = 0;  ///< pulls downward
    Blend blend = Blend::normal;
};

/// Moves its particles in the step, and draws them in the room at its own depth.
class ParticleSystem : public Object {
public:
    ParticleSystem() : Object("partSystem") {}

    /// A colour, where given, takes the place of the type's own.
    void emit(const ParticleType& type, Point at, int count = 1, std::optional<Colour> colour = {});

    void step() override;
    void draw(Canvas& canvas) override;

private:
    struct Particle {
        ParticleType type;
        Point at;
        int life;
        double size, orientation, direction, speed;
        double fall = 0;
        int age = 0;
        bool drawn = false;
    };

    std::vector<Particle> particles_;
};

}  // namespace runtime
