/*
 * Builds the set of controls for one game from its level, mode and song. The keyboard's own
 * controls know nothing of the scene, so they are handed small functions that read the play state
 * whenever they ask. Those functions hold references into the scene, which therefore has to
 * outlive the controls made here.
 */
#include "game/controls/controls.h"

#include <functional>

#include "game/controls/channel_picker.h"
#include "game/controls/hands_button.h"
#include "game/controls/instruments.h"
#include "game/controls/pause_button.h"
#include "game/controls/progress_bar.h"
#include "game/controls/restart_button.h"
#include "game/controls/start_button.h"
#include "game/controls/transpose_panel.h"
#include "game/controls/zoom_button.h"
#include "game/mode.h"
#include "game/play/framing.h"
#include "keyboard/chord_panel.h"
#include "keyboard/exit_button.h"
#include "keyboard/picker/program_pick.h"
#include "runtime/engine.h"

namespace game {
namespace {

using runtime::create;
namespace layer = runtime::layer;

void createZoomButton(Scene& scene) {
    // The button is given the span of the notes, highest minus lowest, so a song from note 48 to
    // note 72 passes 24.
    const NoteRange range = firstRange(scene.strip.tiles(), false);
    create<oFullRange>(layer::notes, scene, range.high - range.low);
}

void createHandControls(const PlayState& state) {
    const song::Globals& song = song::global;
    // A choice of hands makes sense only with at least two active channels; a one-handed song
    // still gets the instrument picker below.
    if (!song.onlyRightHand && song.playable.count_active_channels() >= 2)
        create<oTwoHands>(layer::notes, state);
    // oTwoHands looks this picker up without a null check when an instrument box is tapped, so the
    // two have to be created together.
    create<keyboard::oProgramPick>(
        layer::notes, keyboard::oProgramPick::Host{
                          .pick = changeInstrument,
                          .staysAwake = [&state] { return state.isInEitherPause(); },
                          .takesInput = [&state] { return state.isGamePaused && !app::global.exitingMode; }});
}

/// The sheet's page, while any of it shows, lies under the exit and restart icons.
std::function<bool()> pageShows(const Scene& scene) {
    // The sheet is tested at each call, so a scene without one counts as showing no page.
    return [&scene] { return scene.sheet && scene.sheet->surface_alpha() > 0; };
}

void createExitButton(const Scene& scene) {
    const PlayState& state = scene.state;
    create<keyboard::oExit_ZUB>(
        layer::notes,
        keyboard::oExit_ZUB::Host{
            .staysAwake = [&state] { return state.showsWayOut(); },
            .isHidden = [&state] { return state.scrollingNow || !state.showsWayOut(); },
            .takesPress = [&state] { return state.isInEitherPause() && !app::global.exitingMode; },
            .standsOnPage = pageShows(scene)});
}

}  // namespace

void createControls(Scene& scene) {
    const song::PartControls parts = song::global.twoHands_or_instruments;
    if (!isWatchLevel() && !isRealPianoMode()) createZoomButton(scene);
    if (parts == song::PartControls::twoHands) createHandControls(scene.state);
    if (parts == song::PartControls::channelPicker) create<oChannelProgram>(layer::effects, scene);
    if (!isSheetMode()) create<oTransposeScale>(layer::effects, scene);
    createExitButton(scene);
    create<oPauseGame_ZUB>(layer::notes, scene);
    create<oStartGame_ZUB>(layer::buttons, scene);
    create<oRestart>(layer::buttons, scene.state, pageShows(scene));
    // oPauseGame_ZUB uses this bar without a null check whenever it pauses with the tiles shown,
    // so it is created for every level and mode.
    create<oProgress_ZUB>(layer::onCoverAll, scene);
    if (song::global.hasChords) {
        create<keyboard::oChords>(layer::notes, keyboard::oChords::Host{.isHidden = [&state = scene.state] {
                                      return !state.isOnShow();
                                  }});
    }
}

}  // namespace game
