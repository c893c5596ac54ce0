#include "catalogue/dormant/older_start.h"

#include "ads/ads.h"
#include "app/global.h"
#include "app/rooms.h"
#include "runtime/engine.h"
#include "song/global.h"
#include "song/selection.h"

namespace catalogue {
namespace {

/// An imported song was followed by an interstitial on its way to the game.
void olderRoomEntry() {
    app::global.backFromGame = false;
    app::global.fromMenuRoom = true;
    if (app::global.category == app::categoryImportedFiles && app::global.containAds) {
        ads::show_interstitial_now();
    }
    runtime::screens().goTo(app::rm_GAME_LANDSCAPE);
}

}  // namespace

void chooseLevel_StartGame_zub(const Menu& menu, const GameChoice& choice) {
    menu.savePlace();
    song::selectSongGlobals(choice.song, choice.difficultyOfButton);
    app::global.playAutomatic = choice.difficultyOfButton == app::levelWatch;
    app::global.currentMidiFile = choice.song.fileName;
    const bool bothHands = app::global.category == app::categoryImportedFiles || song::global.show_two_hands;
    if (app::global.playAutomatic && bothHands) song::global.channelForGame = song::allChannels;
    olderRoomEntry();
}

}  // namespace catalogue
