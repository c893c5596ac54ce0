// The particle types that the tiles game makes ready and does not use.
#include "portrait/dormant/spare_particles.h"

#include <gtest/gtest.h>

#include "portrait/particles.h"
#include "runtime/draw/canvas.h"
#include "support/game.h"

namespace portrait {
namespace {

struct Seen {
    int frames = 0;  ///< how long the particle was drawn
    runtime::Point highest{0, 1e9};
    double alpha = 0;  ///< when first drawn
};

/// Follows one particle of the type from where it is emitted until it is gone.
Seen follow(const runtime::ParticleType& type) {
    test::TempFolder data;
    test::Game game{data};
    runtime::ParticleSystem system;
    system.emit(type, {500, 500});
    Seen seen;
    for (;; ++seen.frames) {
        runtime::DrawList list;
        runtime::Canvas canvas(list);
        system.draw(canvas);
        if (list.empty()) return seen;
        const auto& sprite = std::get<runtime::SpriteCommand>(list.front().what);
        if (seen.frames == 0) seen.alpha = sprite.options.alpha;
        if (sprite.at.y < seen.highest.y) seen.highest = sprite.at;
        system.step();
    }
}

TEST(SpareParticles, LiveRiseAndFadeAsTheirKindsDo) {
    const Seen star = follow(ptStar()), slowerStar = follow(ptStar2()), quickStar = follow(ptStarGui());
    EXPECT_EQ(slowerStar.frames, 60);
    EXPECT_EQ(quickStar.frames, 120);
    // The quick star leaps far higher than the game's own, which only drifts up before it falls.
    EXPECT_LT(quickStar.highest.y, star.highest.y - 40);

    const Seen sphere = follow(ptG());
    EXPECT_GE(sphere.frames, 3);
    EXPECT_LE(sphere.frames, 10);
    EXPECT_DOUBLE_EQ(sphere.alpha, 0.2);
}

}  // namespace
}  // namespace portrait
