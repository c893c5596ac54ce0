/*
 * Holds the pause state in two flags: the first stage sets isGamePaused_show_tiles, the second
 * sets isGamePaused on top of it, and resuming clears both. Entering a stage also wakes the
 * controls that put themselves to sleep during play.
 */
#include "game/controls/pausing.h"

#include "ads/ads.h"
#include "game/controls/channel_picker.h"
#include "game/controls/hands_button.h"
#include "game/controls/restart_button.h"
#include "game/controls/transpose_panel.h"
#include "game/mode.h"
#include "keyboard/exit_button.h"
#include "keyboard/picker/program_pick.h"
#include "runtime/engine.h"

namespace game {
namespace {

using runtime::Among;

// The search covers all objects because a sleeping control has to be found too; one that was not
// created for this song is skipped.
template <typename Control>
void wake() {
    if (auto* control = runtime::find<Control>(Among::all)) control->activate();
}

// Besides the lists this turns detection back on.
void closeLists(Scene& scene) {
    if (auto* panel = runtime::find<oTransposeScale>()) panel->putAway();
    if (auto* channels = runtime::find<oChannelProgram>()) channels->isTouched = false;
    if (auto* instruments = runtime::find<keyboard::oProgramPick>()) instruments->isTouched = false;
    scene.hub.allowDetection = true;
}

}  // namespace

void openFirstStage(Scene& scene) {
    scene.state.isGamePaused_show_tiles = true;
    runtime::display().allowPowerSaving(true);
    re_activate_buttons_when_paused();
}

void openSecondStage(Scene& scene) {
    openFirstStage(scene);
    scene.state.isGamePaused = true;
    scene.state.watchModeFinished = false;
    if (scene.sheet) scene.sheet->fadeOut();
}

void resume(Scene& scene) {
    closeLists(scene);
    // The flags have to be read before they are cleared below. The first stage leaves the sheet
    // visible, so only the second stage, or a game not yet started, calls for a fade in.
    if (scene.sheet && (scene.state.isGamePaused || !scene.state.isGameStarted)) scene.sheet->fadeIn();
    scene.state.isGamePaused = scene.state.isGamePaused_show_tiles = false;
    runtime::display().allowPowerSaving(false);
}

void showBanner() {
    if (!isMasterLevel()) ads::show_banner_now();
}

void showLoadedBanner() {
    if (app::global.containAds && ads::global.banner_loaded) showBanner();
}

void re_activate_buttons_when_paused() {
    wake<keyboard::oExit_ZUB>();
    wake<oRestart>();
    wake<oTransposeScale>();
    wake<keyboard::oProgramPick>();
    wake<oTwoHands>();
    wake<oChannelProgram>();
}

bool isPickerOpen() {
    const auto* channels = runtime::find<oChannelProgram>();
    return (channels && channels->isTouched) || keyboard::isInstrumentGridOpen();
}

bool isUnderTransposeList(runtime::Point at) {
    const auto* panel = runtime::find<oTransposeScale>();
    // The list's box counts only while the list is open.
    return panel && panel->isTouched() && panel->listBox().contains(at);
}

}  // namespace game
