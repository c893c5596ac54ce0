// The level and the mode that the menu has chosen for this game.
#pragma once

#include "app/global.h"

namespace game {

inline bool isWatchLevel() {
    return app::global.currentGameLevel == app::levelWatch;
}
inline bool isPracticeLevel() {
    return app::global.currentGameLevel == app::levelPractice;
}
inline bool isMasterLevel() {
    return app::global.currentGameLevel == app::levelMaster;
}
inline bool isSheetMode() {
    return app::global.sheet_merged_app_mode;
}
inline bool isRealPianoMode() {
    return app::global.pitchDetection;
}

}  // namespace game
