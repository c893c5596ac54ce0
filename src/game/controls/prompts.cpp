/*
 * Draws a count of seconds with a button beneath it and turns a press on that button into a jump
 * of the song. runPrompts() asks scene.rest what to offer, draws it and reads the finger in the
 * same pass, so a button can be pressed only in a frame that shows it. The jump is a request to
 * oProgress_ZUB; the end prompt also calls endNow().
 */
#include "game/controls/prompts.h"

#include <string>

#include "app/fonts.h"
#include "app/helpers.h"
#include "app/outlined.h"
#include "app/text/translation.h"
#include "game/controls/progress_bar.h"
#include "game/controls/widgets.h"
#include "game/play/ending.h"
#include "runtime/engine.h"

namespace game {
namespace {

using runtime::Canvas;
namespace colour = runtime::colour;

void drawCount(Canvas& canvas, int seconds) {
    constexpr app::Outline outline{runtime::rgb(128, 0, 128), 2.4, app::Outline::Pattern::circle};
    app::drawSet(canvas, app::displayFont, colour::white, runtime::HAlign::centre, runtime::VAlign::middle);
    app::drawOutline(canvas, {screenMiddle, 270}, std::to_string(seconds), colour::white, outline, 2);
}

/// Draws the button, and says whether it is pressed.
bool runButton(Canvas& canvas, std::string_view key) {
    constexpr double scale = 0.5;
    constexpr double radius = 20;
    constexpr double reach = 30;
    const std::string text = app::getTranslation(key);
    // The box follows the width of the translated text: a text 400 wide is drawn at half size, so
    // the box is 200 + 50 = 250 wide.
    const auto box =
        runtime::Rect::around({screenMiddle, 405}, {scale * app::displayFont.width(text) + 50, 70});

    canvas.roundedRectangle(box, radius, {colour::grey});
    canvas.roundedRectangle(box, radius, runtime::Paint::outline(colour::white, 3));
    app::drawSet(canvas, app::displayFont, colour::white, runtime::HAlign::centre, runtime::VAlign::middle);
    canvas.text(box.centre(), text, {.scale = scale});
    // The finger may miss the drawn box by the reach and still count.
    return touch().pressedIn(box.grown(reach));
}

void jumpTo(double position) {
    runtime::find<oProgress_ZUB>()->requestJump(position);
}

}  // namespace

void runPrompts(Canvas& canvas, Scene& scene) {
    const RestCount& rest = scene.rest;
    if (rest.showsCount()) drawCount(canvas, rest.skip_to_next_TIME);
    if (rest.offersSkip() && runButton(canvas, "SKIP NOW")) jumpTo(rest.skip_to_next_ADD_Y);

    if (!rest.offersEnd()) return;
    drawCount(canvas, rest.about_to_end_time);
    if (runButton(canvas, "END NOW")) {
        jumpTo(scene.strip.length());
        endNow(scene);
    }
}

}  // namespace game
