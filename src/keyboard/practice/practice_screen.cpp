/*
 * Puts the free-practice screen together. The objects are created in order of need: the selection
 * rectangle, the camera that follows it, the keyboard that paints through that camera, and the
 * buttons that talk to the keyboard. Each later one holds a reference to an earlier one, so the
 * earlier must live at least as long.
 */
#include "keyboard/practice/practice_screen.h"

#include "ads/ads.h"
#include "app/global.h"
#include "app/logical_screen.h"
#include "app/palette.h"
#include "keyboard/exit_button.h"
#include "keyboard/input_detect.h"
#include "keyboard/picker/program_pick.h"
#include "keyboard/practice/cameras.h"
#include "keyboard/practice/practice_painter.h"
#include "runtime/engine.h"

namespace keyboard {
namespace {

namespace layer = runtime::layer;

constexpr runtime::Depth octavesLayer = layer::notes;

oSquareEmphasizeKeyb& createEmphasizer() {
    constexpr int highestAtStart = 75;
    auto& selection = runtime::create<oSquareEmphasizeKeyb>(octavesLayer);
    // The range is set before the rectangle is handed on, so the camera starts with these keys in
    // view.
    selection.updateRangeNotes_rm_practice(middleC, highestAtStart);
    return selection;
}

oInputDetect& createKeyboard(const cam2_KeybPlayer& camera) {
    // The view is asked for at each painting and not stored, so the labels follow the rectangle as
    // it is dragged.
    const auto paint = [&camera](runtime::Canvas& canvas, Keys& keys) {
        app::orientation_fix_on_current_state_only_landscape();
        paint_keys_rm_practice(canvas, keys, camera.view());
    };
    return runtime::create<oInputDetect>(
        octavesLayer, oInputDetect::Host{.labels = KeyLabels::withOctave, .paintKeys = paint});
}

void createButtons(oInputDetect& hub) {
    // The picker knows nothing of the keyboard; this function is its only link to the sound.
    const auto pick = [&hub](int program) { hub.setInstrument(program); };
    runtime::create<oProgramPick>(layer::buttons, oProgramPick::Host{.pick = pick, .hasButton = true});
    runtime::create<oExit_ZUB>(layer::onCoverAll, oExit_ZUB::Host{.at = {5, 65}});
}

}  // namespace

void setUpPracticeScreen() {
    app::global.currentGameLevel = app::levelFreePiano;
    app::global.backFromGame_ShowAd = true;
    app::orientation_fix_on_current_state_only_landscape();
    // The case's gradient and the veil on the strip both read this colour when they draw.
    runtime::stage().background = app::bckColor;
    ads::hide_banner_now();

    runtime::create<cam0_Background>(layer::background);
    runtime::create<cam4_Stretcher_keyboard>(octavesLayer);
    // The argument is evaluated first, so the rectangle exists before the camera, whose create()
    // already reads its area.
    const auto& keysCamera = runtime::create<cam2_KeybPlayer>(octavesLayer, createEmphasizer());
    createButtons(createKeyboard(keysCamera));
}

}  // namespace keyboard
