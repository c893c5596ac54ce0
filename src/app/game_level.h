// The ways in which a song can be played.
#pragma once

namespace app {

enum class GameLevel {
    levelUnset = -1,
    levelFreePiano,
    levelWatch,      ///< the song plays itself
    levelPractice,   ///< the song waits for each right key
    levelMaster,     ///< the song never waits, and the rhythm is scored
    levelTilesEasy,  ///< the portrait tiles game; the menu offers no harder one
    levelTilesMedium,
    levelTilesHard,
};
using enum GameLevel;

}  // namespace app
