// The reset before the menu, and the objects that live across screens.
#pragma once

namespace boot {

/// The listener for the files that the phone hands to the game, which may come while the splash shows.
void createImportListener();

/// Puts the menu's and the games' state back to its defaults, and enters the menu. It runs at the end of
/// the splash, and whenever the tiles game goes back to the menu.
void globals_init_before_game();

}  // namespace boot
