/*
 * Sends a choice down one of three ways: the ad wait, the microphone check, or straight to the
 * connection check. A step that has to wait sets an alarm and returns, and the alarm takes the
 * choice up again from choice_.
 */
#include "catalogue/start/launcher.h"

#include "ads/ads.h"
#include "app/global.h"
#include "app/helpers.h"
#include "app/message_box.h"
#include "app/text/translation.h"
#include "runtime/engine.h"

namespace catalogue {
namespace {

constexpr int firstAdWait = 120;
constexpr int laterAdWait = 60;
constexpr int offlineWait = 121;
/// A newcomer is not bothered about the connection.
constexpr int entriesOfANewcomer = 13;

/// The tiles game offers to go on for an ad, so it wants them at hand.
bool tilesGameLacksAds() {
    // Without a connection there is no point in waiting, so that counts as lacking nothing.
    // Otherwise both kinds of ad have to be ready.
    if (runtime::isDesktop() || !app::global.containAds || !ads::global.internet_connection) return false;
    return !ads::interstitial_is_loaded() || !ads::global.rewarded_loaded;
}

bool connectionIsMissed() {
    return app::global.containAds && !ads::global.internet_connection && !ads::interstitial_is_loaded() &&
           !app::global.firstEnterToMenu && app::global.entry_counter > entriesOfANewcomer;
}

bool microphoneIsAllowed() {
    return runtime::isDesktop() || runtime::microphone().permissionGranted();
}

}  // namespace

Launcher& launcher() {
    return *runtime::find<Launcher>();
}

void Launcher::start(GameChoice choice) {
    choice_ = std::move(choice);
    app::global.exitingMode = true;
    // The level is tested first, so a tiles game passes neither the microphone check nor the
    // connection notice.
    if (choice_.difficultyOfButton >= app::levelTilesEasy) return waitForAds();
    if (choice_.onRealPiano) return askForMicrophone();
    startUnlessOffline();
}

void Launcher::waitForAds() {
    const int longestWait = app::global.firstEnterToMenu ? firstAdWait : laterAdWait;
    // Looks again one frame later. With a limit of 60, the counts 0 to 59 wait and the next pass
    // starts the game, ads or not.
    if (tilesGameLacksAds() && framesWaited_++ < longestWait) return adWait_.set(1);
    handler.start(choice_);
}

void Launcher::askForMicrophone() {
    if (!microphoneIsAllowed()) runtime::microphone().requestPermission();
    microphone_.set(1);
}

void Launcher::startIfMicrophoneAllowed() {
    if (microphoneIsAllowed()) return startUnlessOffline();
    app::new_message_create(
        {"mic_permission_required_title", "mic_permission_required_body", {{"btn_got_it_thanks"}}});
}

void Launcher::startUnlessOffline() {
    // Once the notice has been shown, a further start goes straight through.
    if (game_was_choosed || !connectionIsMissed()) return handler.start(choice_);
    game_was_choosed = true;
    ask_ads = runtime::dialogs().alert(app::getTranslation("*INTERNET_CONNECTION_is_lost", 2));
}

// Dismissing the notice counts as its OK: else the menu would be held for good.
void Launcher::dialogAnswered(const runtime::DialogAnswer& answer) {
    // Until a notice is shown ask_ads is empty, and equals no answer's id.
    if (answer.id == ask_ads) offlineWait_.set(offlineWait);
}

bool Launcher::showsPlea() const {
    const int framesLeft = offlineWait_.left();
    // The wait counts down from 121, so the plea first vanishes at about 110 frames left and again
    // at 89.
    return !app::between_vals(framesLeft, 100, 110) && !app::between(framesLeft, 80, 89);
}

}  // namespace catalogue
