/*
 * Brings the game from nothing to its first screen. Shared values are cleared first, then
 * settings, catalogue, sound, display and texts are loaded and the callbacks between folders are
 * set, and at last the screens are defined and the splash is opened.
 */
#include "boot/start.h"

#include "ads/ads.h"
#include "app/global.h"
#include "app/logical_screen.h"
#include "app/rooms.h"
#include "app/storage/settings.h"
#include "app/text/right_to_left.h"
#include "app/text/translation.h"
#include "boot/reset.h"
#include "boot/screens.h"
#include "catalogue/global.h"
#include "catalogue/screen/menu_ads.h"
#include "catalogue/songs/catalogue_files.h"
#include "game/landscape_game.h"
#include "keyboard/global.h"
#include "runtime/engine.h"
#include "song/global.h"
#include "sound/global.h"
#include "sound/registry.h"

namespace boot {
namespace {

// These values belong to the whole process, so a second engine would otherwise inherit those of
// the first.
void restoreStartValues() {
    app::global = {};
    ads::global = {};
    sound::global = {};
    song::global = {};
    keyboard::global = {};
    catalogue::global = {};
}

void setUpOutput() {
    constexpr runtime::Point windowPosition{600, 150};
    app::noteDeviceSide();
    app::getDeviceResolution();
    runtime::display().setWindowPosition(windowPosition);
}

void loadTexts() {
    // Comes before the dictionary, because it overwrites the first-time flag that InitTranslations
    // may raise. The Arabic check comes last, since it reads its version from the dictionary.
    app::loadLanguage();
    app::InitTranslations();
    app::check_if_arabic_should_update();
}

/// Runs once in a run of the program: the restart after an import keeps all that it has made.
void startUp() {
    // A callback, through which the app's code can ask for the reset without depending on this
    // folder.
    app::global.reset = globals_init_before_game;
    if (app::global.showFinger) app::global.containAds = false;
    app::global.entry_counter = app::Settings{}.integer(app::playerSection, "entry_counter");
    catalogue::updateFileCategories();
    sound::create_array2D_program_data();
    setUpOutput();
    loadTexts();
    ads::global.landscapeGameRuns = game::isGameRunning;
    ads::global.server = ads::readServerAddresses();
    ads::global.onBannerLoaded = catalogue::bannerHasLoaded;
    ads::set_new_ad_time();
}

}  // namespace

void start(runtime::Engine& engine) {
    // Must come first: it would wipe out the callbacks and texts that startUp puts in place.
    restoreStartValues();
    startUp();
    defineScreens();
    runtime::screens().goTo(app::rm_SPLASH);
    engine.settle();
}

}  // namespace boot
