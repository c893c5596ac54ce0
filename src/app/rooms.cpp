/*
 * Leads from one screen to another: roomChange picks the screen by its code, and enter clears the
 * exiting flag before it asks the engine to go there.
 */
#include "app/rooms.h"

#include "app/global.h"
#include "app/storage/settings.h"
#include "runtime/engine.h"

namespace app {
namespace {

void enter(std::string_view room) {
    global.exitingMode = false;
    runtime::screens().goTo(room);
}

void enterMenu() {
    global.categoryPlacedWell = false;
    // The temporary Settings closes at the end of this statement, so the new count is written
    // before the menu is asked for.
    Settings{}.setNumber(playerSection, "entry_counter", ++global.entry_counter);
    enter(rm_MENU_LANDSCAPE);
}

}  // namespace

void roomChange(RoomChange code) {
    switch (code) {
        case roomChangeMenu: return enterMenu();
        case roomChangeGame: return enter(rm_GAME_LANDSCAPE);
        case roomChangeOpening: return enter(rm_OPENING);
        case roomChangePractice: return enter(rm_PRACTICE_PIANO);
    }
}

bool inRoom(std::string_view room) {
    return runtime::screens().current() == room;
}

void globals_init_before_game() {
    global.reset();
}

}  // namespace app
