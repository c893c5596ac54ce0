/*
 * Draws the eye button and handles its press in the same call, so wherever the button is not drawn
 * it cannot be pressed either. Its place depends on the pause stage.
 */
#include "game/controls/eye_toggle.h"

#include "app/fonts.h"
#include "app/helpers.h"
#include "app/text/translation.h"
#include "game/controls/pausing.h"
#include "game/controls/widgets.h"
#include "game/mode.h"

namespace game {
namespace {

constexpr runtime::Sprite sEyeOpen{"sEyeHint_0", runtime::origin::centre};
constexpr runtime::Sprite sEyeShut{"sEyeHint_1", runtime::origin::centre};

/// It keeps left of the speed buttons, and takes their place while the options show.
runtime::Rect areaIn(const PlayState& state) {
    constexpr runtime::Rect area{1320, 3, 100, 100};
    constexpr double whereButtonsWere = 200;
    // The second stage is tested first because it keeps the flag of the first one set as well. The
    // area then starts at 1320 + 200 = 1520.
    if (state.isGamePaused) return area.moved({whereButtonsWere, 0});
    return state.isGamePaused_show_tiles ? area.moved({-roomForOptionsIcon, 0}) : area;
}

}  // namespace

void eye_hint_event_draw_gui(runtime::Canvas& canvas, Scene& scene) {
    if (isRealPianoMode() || isPickerOpen() || scene.state.hasRunOut) return;

    const runtime::Rect area = areaIn(scene.state);
    if (scene.state.isGamePaused) {
        app::drawSet(canvas, app::fn_regular_120, runtime::colour::white, runtime::HAlign::centre,
                     runtime::VAlign::top);
        canvas.text({area.centre().x, area.y + 90}, app::getTranslation("eye_hint"), {.scale = 0.3});
    }
    canvas.sprite(scene.hidesReadingAids ? sEyeShut : sEyeOpen, drawRoundButton(canvas, area));
    // The press is read after drawing, so the other icon appears with the next draw.
    if (touch().pressedIn(area)) scene.hidesReadingAids = !scene.hidesReadingAids;
}

}  // namespace game
