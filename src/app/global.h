// The shared values of the application frame, and the flags that pass between the menu and the games.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "app/channel_colours.h"
#include "app/game_level.h"
#include "app/storage/ini_document.h"
#include "app/text/dictionary.h"
#include "app/text/language.h"

namespace app {

// The song lists that are no tab of the catalogue. A tab's code is its number.
constexpr int categoryFavorites = 999;
constexpr int categorySearchResults = 1000;
constexpr int categoryImportedFiles = 1001;

enum class WindowShape { portrait, landscape };
enum class DeviceSide { portrait, landscapeNormal, landscapeReversed };

struct Globals {
    // Switches of this build.
    bool containAds = true;
    bool showFinger = false;            ///< for recordings: a drawn finger follows the pointer, and no ads
    bool debug_messages = false;        ///< further diagnostic lines
    bool windows_demand_focus = false;  ///< on the desktop too, losing the focus pauses a game
    int executedApp = 2;                ///< the edition whose store page is shared

    // The logical screen: 1080 units on its short side.
    double ww = 1920;
    double hh = 1080;
    WindowShape windows_orientation = WindowShape::portrait;  ///< read on the desktop only
    DeviceSide orientation = DeviceSide::portrait;            ///< the side last locked or seen
    bool portrait = false;                                    ///< the tiles game's layout is in use
    bool exitingMode = false;                                 ///< a message box or a picker owns the input

    // Texts.
    Language lang_index = Language::english;
    bool firstTimeAfterDownload = true;  ///< the language list opens by itself
    bool aracbic_seperate = false;       ///< Arabic texts are left unshaped
    Dictionary locData;
    /// The keys asked for this run that the dictionary lacks, so that a forgotten text can be found.
    std::set<std::string, std::less<>> missingKeys;
    std::optional<IniDocument> arabicCache;  ///< what its file holds, once that has been read

    // The player.
    int entry_counter = 0;  ///< entries into the menu, over all runs
    double playerCoins = 50;

    // What the menu has chosen.
    int category = 0;
    std::string currentMidiFile;  ///< the song's path, which also names its section of the settings
    GameLevel currentGameLevel = levelUnset;
    bool pitchDetection = false;         ///< the game is played on a real piano
    bool sheet_merged_app_mode = false;  ///< the game shows sheet music
    bool playAutomatic = false;          ///< the song plays itself
    int rows = 5;                        ///< the lanes of the tiles game
    int columnsPortraitGame = 4;         ///< what the tiles game's smoke and fuse are sized for
    bool startFinalSpeed = false;        ///< a developer's aid: the tiles game starts at its final speed
    ChannelColours color_channel = defaultChannelColours;

    // From the menu to a game, and back.
    bool fromMenuRoom = false;           ///< the game screen was entered from the menu
    bool room_game_re_entering = false;  ///< the restarted game keeps its speed
    bool firstEnterToMenu = true;        ///< no game has been entered in this run
    bool backFromGame = false;
    bool backFromGame_ShowAd = false;  ///< an interstitial is due
    double backFromGame_Earn = 0;      ///< coins earned in the game just left
    bool categoryPlacedWell = false;   ///< the tab strip has glided to its place
    bool new_import_message = false;   ///< a song was just imported...
    bool new_import_expand = false;    ///< ...and its row is still to be opened

    /// The reset before the menu. It reaches every folder, so the start-up code hands it down.
    std::function<void()> reset;
};

inline Globals global;

/// Whether the current language is written from right to left.
inline bool semiticLanguage() {
    return isRightToLeft(global.lang_index);
}

/// Restores the palette, whose slots the menu and the games overwrite.
inline void set_channels_colors() {
    global.color_channel = defaultChannelColours;
}

}  // namespace app
