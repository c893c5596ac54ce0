// An older reset of the player's progress, which nothing offers.
#pragma once

#include "app/storage/progress.h"

namespace app {

inline void deleteAllAcheivements() {
    constexpr double generousCoins = 2000;
    eraseProgress(generousCoins);
}

}  // namespace app
