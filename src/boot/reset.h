// The reset before the menu, and the objects that live across screens.
#pragma once

namespace boot {

/// Creates those of the long-lived objects that are wanted and do not exist yet.
void createLongLivedObjects();

/// Puts the menu's and the games' state back to its defaults, and enters the menu. It runs at the end of
/// the splash, and whenever the tiles game goes back to the menu.
void globals_init_before_game();

}  // namespace boot
