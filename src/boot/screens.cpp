/*
 * Connects each room to the function that fills it. defineScreens only registers these functions,
 * and has to run before the first room is opened.
 */
#include "boot/screens.h"

#include "app/rooms.h"
#include "boot/splash.h"
#include "catalogue/screen/menu_screen.h"
#include "game/landscape_game.h"
#include "keyboard/practice/practice_screen.h"
#include "portrait/tiles_game.h"
#include "runtime/engine.h"

namespace boot {
namespace {

void setUpSplash() {
    runtime::create<oSplash>(0);
}

void setUpFallingNotes() {
    // The game object is placed at the depth of the notes, as the tiles game is below.
    runtime::create<game::oGameLandscape>(runtime::layer::notes);
}

void setUpTiles() {
    runtime::create<portrait::oGame_Portrait>(runtime::layer::notes);
}

void setUpFreePractice() {
    keyboard::setUpPracticeScreen();
}

}  // namespace

void defineScreens() {
    runtime::Screens& screens = runtime::screens();
    screens.define(app::rm_SPLASH, setUpSplash);
    screens.define(app::rm_MENU_LANDSCAPE, catalogue::setUpMenuScreen);
    screens.define(app::rm_GAME_LANDSCAPE, setUpFallingNotes);
    screens.define(app::rm_GAME_PORTRAIT, setUpTiles);
    screens.define(app::rm_PRACTICE_PIANO, setUpFreePractice);
    // Registered like the others, but with a set-up that creates nothing.
    screens.define(app::rm_OPENING, [] {});
}

}  // namespace boot
