/*
 * Starts a song as a choice in the menu would, from the name of a mode and the path of a song. The
 * name is looked up in a fixed table and the path in the catalogue, and both go to the open menu's
 * `start`. Each failed lookup throws.
 */
#include "replay/play.h"

#include <algorithm>
#include <stdexcept>

#include "ads/house/full_screen_ad.h"
#include "app/rooms.h"
#include "catalogue/screen/menu_screen.h"
#include "catalogue/songs/song_lists.h"
#include "runtime/engine.h"

namespace replay {
namespace {

struct Mode {
    std::string_view name;
    app::GameLevel level;
    bool withSheet = false;
    bool onRealPiano = false;
};

// Flags not named are false, so `piano` is `practice` with `onRealPiano` set.
constexpr Mode modes[] = {
    {"watch", app::levelWatch},
    {"practice", app::levelPractice},
    {"master", app::levelMaster},
    {.name = "piano", .level = app::levelPractice, .onRealPiano = true},
    {.name = "sheet-watch", .level = app::levelWatch, .withSheet = true},
    {.name = "sheet-practice", .level = app::levelPractice, .withSheet = true},
    {.name = "sheet-piano", .level = app::levelPractice, .withSheet = true, .onRealPiano = true},
    {"tiles", app::levelTilesEasy},
};

const Mode& modeNamed(std::string_view name) {
    const auto* mode = std::ranges::find(modes, name, &Mode::name);
    if (mode == std::end(modes)) throw std::runtime_error("unknown mode: " + std::string(name));
    return *mode;
}

song::SongEntry songAt(const std::string& path) {
    const catalogue::Songs songs = catalogue::all_listSongs_zub();
    const auto song = std::ranges::find(songs, path, &song::SongEntry::fileName);
    if (song == songs.end()) throw std::runtime_error("no song has the path " + path);
    // Returned by value, because the list it was found in ends with this function.
    return *song;
}

}  // namespace

void startFromMenu(std::string_view modeName, const std::string& songPath) {
    const auto* screen = runtime::find<catalogue::oMenu_Landscape>();
    // Checked first, so that without a menu the ads are left as they are.
    if (!screen) throw std::runtime_error("the menu is not open");
    runtime::destroyAll<ads::oFullScreenAd>();
    // Free play takes no song, so it goes straight to its room before the table and the path are
    // looked at.
    if (modeName == "free") return app::roomChange(app::roomChangePractice);
    const Mode& mode = modeNamed(modeName);
    screen->menu.start({songAt(songPath), mode.level, mode.withSheet, mode.onRealPiano});
}

}  // namespace replay
