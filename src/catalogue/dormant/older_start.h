// The starts of a game from an older level button, from before imported songs had their own rules.
#pragma once

#include "catalogue/screen/menu.h"

namespace catalogue {

/// As the live start, but with no notice of a lost connection, without recognising an imported song,
/// leaving the import notice as it is, and entering the game screen the older way.
void chooseLevel_StartGame_zub(const Menu& menu, const GameChoice& choice);

/// The tiles game at the choice's level, in the lanes of the look that the player last had.
void chooseLevel_StartGame_bombs(const Menu& menu, const GameChoice& choice);

}  // namespace catalogue
