// What a game of the master level has come to.
#pragma once

#include <cmath>

#include "game/play/tally.h"

namespace game {

struct Result {
    Result(const Tally& tally, int tiles)
        : points(tally.gamePoints),
          success(static_cast<double>(tally.hitsAccurate + tally.hitsNotAccurate + tally.hitsFarAway) /
                  tiles),
          accuracy(tally.gamePoints / (3.0 * tiles)) {}

    double finalAchievement() const { return (success + accuracy) / 2; }
    /// Rounded down, but not for a sum that falls a hair short of a whole percent.
    int finalPercentage() const { return static_cast<int>(std::floor(finalAchievement() * 100 + 1e-9)); }
    int finalAddCoins() const { return finalAchievement() >= 0.5 ? 4 : 1; }

    int points;
    /// The share of the tiles that were pressed at all.
    double success;
    /// A third of the share that were pressed in time.
    double accuracy;
};

}  // namespace game
