#include "catalogue/dormant/older_start.h"

#include "ads/ads.h"
#include "app/global.h"
#include "app/rooms.h"
#include "app/storage/settings.h"
#include "runtime/engine.h"
#include "song/global.h"
#include "song/selection.h"

namespace catalogue {
namespace {

constexpr int portraitLanes = 5;
constexpr int landscapeLanes = 8;
/// The older start sized the smoke and the fuse for five columns, whatever the lanes of its game.
constexpr int bombColumns = 5;

/// The older start did not wait for the ads: without them at hand, the tiles game is not entered.
bool tilesGameMayStart() {
    return runtime::isDesktop() || !app::global.containAds ||
           (ads::interstitial_is_loaded() && ads::global.rewarded_loaded);
}

/// An imported song was followed by an interstitial on its way to the game.
void olderRoomEntry(app::GameLevel level) {
    app::global.backFromGame = false;
    app::global.fromMenuRoom = true;
    if (app::global.category == app::categoryImportedFiles && app::global.containAds) {
        ads::show_interstitial_now();
    }
    if (level < app::levelTilesEasy) return runtime::screens().goTo(app::rm_GAME_LANDSCAPE);
    if (tilesGameMayStart()) runtime::screens().goTo(app::rm_GAME_PORTRAIT);
}

}  // namespace

void chooseLevel_StartGame_zub(const Menu& menu, const GameChoice& choice) {
    menu.savePlace();
    song::selectSongGlobals(choice.song, choice.difficultyOfButton);
    app::global.playAutomatic = choice.difficultyOfButton == app::levelWatch;
    app::global.currentMidiFile = choice.song.fileName;
    const bool bothHands = app::global.category == app::categoryImportedFiles || song::global.show_two_hands;
    if (app::global.playAutomatic && bothHands) song::global.channelForGame = song::allChannels;
    olderRoomEntry(choice.difficultyOfButton);
}

// The bombs once had a landscape game of their own, with more lanes; the tiles game that plays them
// now is always upright.
void chooseLevel_StartGame_bombs(const Menu& menu, const GameChoice& choice) {
    app::global.portrait = app::Settings{}.number(app::playerSection, "bombTiles_Portrait", 1) != 0;
    app::global.rows = app::global.portrait ? portraitLanes : landscapeLanes;
    menu.savePlace();
    song::selectSongGlobals(choice.song, choice.difficultyOfButton);
    app::global.columnsPortraitGame = bombColumns;
    app::global.currentMidiFile = choice.song.fileName;
    olderRoomEntry(choice.difficultyOfButton);
}

}  // namespace catalogue
