// The program's screens, and the common road between them.
#pragma once

#include <string_view>

namespace app {

constexpr std::string_view rm_SPLASH = "rm_SPLASH";
constexpr std::string_view rm_MENU_LANDSCAPE = "rm_MENU_LANDSCAPE";
constexpr std::string_view rm_GAME_LANDSCAPE = "rm_GAME_LANDSCAPE";
constexpr std::string_view rm_GAME_PORTRAIT = "rm_GAME_PORTRAIT";
constexpr std::string_view rm_PRACTICE_PIANO = "rm_PRACTICE_PIANO";
/// An empty screen that no road leads to.
constexpr std::string_view rm_OPENING = "rm_OPENING";

enum class RoomChange {
    roomChangeMenu = 2,
    roomChangeGame = 3,
    roomChangeOpening = 5,
    roomChangePractice = 7,
};
using enum RoomChange;

/// Lifts the modal lock and asks for the screen. Each entry into the menu is counted in the settings.
void roomChange(RoomChange code);

bool inRoom(std::string_view room);

/// Puts the menu's and the games' state back to its defaults, and enters the menu.
void globals_init_before_game();

}  // namespace app
