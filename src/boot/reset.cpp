/*
 * Prepares the state that the menu and the games start from, then enters the menu. Since this
 * happens again on later returns to the menu, the long-lived objects are created only if absent,
 * while the shared values are put back each time. The room change comes last, so that the menu
 * opens on values already reset.
 */
#include "boot/reset.h"

#include "ads/ads.h"
#include "app/global.h"
#include "app/rooms.h"
#include "app/storage/progress.h"
#include "boot/catalogue_updates.h"
#include "boot/finger_overlay.h"
#include "catalogue/import_listener.h"
#include "keyboard/global.h"
#include "portrait/global.h"
#include "runtime/engine.h"
#include "song/global.h"
#include "sound/global.h"

namespace boot {
namespace {

template <typename T>
void createUnlessPresent(runtime::Depth depth) {
    // Persistent objects outlive a change of screen, so without this search each return to the
    // menu would add another one.
    if (!runtime::find<T>(runtime::Among::all)) runtime::create<T>(depth).persistent = true;
}

// Only the portrait state is replaced whole. The app's is reset field by field, because it also
// holds things that must last, such as the language and the dictionary.
void resetFrame() {
    app::global.currentGameLevel = app::levelUnset;
    app::global.currentMidiFile.clear();
    app::global.category = 0;
    app::global.fromMenuRoom = false;
    app::global.playAutomatic = false;
    app::global.portrait = false;
    app::global.rows = 5;
    app::global.columnsPortraitGame = 4;
    portrait::global = {};
    app::read_ini_score();
}

void resetSong() {
    // A fresh object supplies the defaults, so they are written down in one place only. Fields not
    // listed here keep their current values.
    const song::Globals start;
    song::global.fileName_Text = start.fileName_Text;
    song::global.allowPedal = start.allowPedal;
    song::global.songSpeed = start.songSpeed;
    song::global.blockLength = start.blockLength;
    song::global.addY = start.addY;
    song::global.noteLowest = start.noteLowest;
    song::global.noteHighest = start.noteHighest;
    sound::global.priority = 0;
}

void resetKeyboard() {
    const keyboard::Globals start;
    keyboard::global.CameraLowestNote = start.CameraLowestNote;
    keyboard::global.CameraHighestNote = start.CameraHighestNote;
}

/// Those of the long-lived objects that are wanted and do not exist yet. The ad manager comes only
/// now, so that the consent question is asked over the menu and not over the splash.
void createLongLivedObjects() {
    constexpr runtime::Depth fingerDepth = -1000;
    createImportListener();
    ads::startAdManager();
    if (app::global.showFinger) createUnlessPresent<oFingerMouse>(fingerDepth);
}

}  // namespace

// The splash calls this early, and createLongLivedObjects calls it again for starts that skip the
// title; the second call finds the first one's listener.
void createImportListener() {
    createUnlessPresent<catalogue::oListener_NewMidiFile>(0);
}

void globals_init_before_game() {
    createLongLivedObjects();
    if (ads::global.allowServerUpdates) startCatalogueUpdates();
    resetFrame();
    resetSong();
    resetKeyboard();
    app::roomChange(app::roomChangeMenu);
}

}  // namespace boot
