/*
 * Draws the restart icon and, once it is pressed, a modal box that asks before the game is
 * restarted. drawGuiEnd() runs the whole exchange: it closes the question if the pause is over,
 * draws the icon, opens the box on a press and then lets takeAnswer() read the finger. Opening
 * sets both isTouched_ and app::global.exitingMode, and the latter keeps every control that reads
 * touch() idle under the box.
 */
#include "game/controls/restart_button.h"

#include "app/fonts.h"
#include "app/global.h"
#include "app/helpers.h"
#include "app/outlined.h"
#include "app/rooms.h"
#include "app/text/translation.h"
#include "game/controls/pausing.h"
#include "game/controls/widgets.h"
#include "keyboard/layout.h"
#include "runtime/engine.h"

namespace game {
namespace {

using runtime::Canvas;
using runtime::HAlign;
using runtime::Rect;
using runtime::VAlign;
namespace colour = runtime::colour;

constexpr runtime::Sprite sRestart{"sGameRestart"};
constexpr runtime::Point iconAt{100, 0};

constexpr Rect questionBox{640, 432, 640, 216};
// The two answers halve the lowest 100 points of the box: 640 to 960 and 960 to 1280, from 548
// down to the box's bottom at 648.
constexpr Rect restartArea{640, 548, 320, 100};
constexpr Rect cancelArea{960, 548, 320, 100};

void drawQuestion(Canvas& canvas) {
    constexpr double inset = 40;
    const bool mirrored = app::semiticLanguage();
    app::drawSet(canvas, app::titleFont, colour::black, mirrored ? HAlign::right : HAlign::left, VAlign::top);
    writeFitted(canvas,
                {mirrored ? questionBox.right() - inset : questionBox.x + inset, questionBox.y + inset},
                app::getTranslation("Restart game?"), 0.5, questionBox.width - 2 * inset);
}

void drawAnswer(Canvas& canvas, const Rect& area, std::string_view key, runtime::Colour ink) {
    app::drawSet(canvas, app::titleFont, ink, HAlign::centre, VAlign::middle);
    writeFitted(canvas, area.centre(), app::getTranslation(key), 0.4, 0.9 * area.width);
}

void drawBox(Canvas& canvas) {
    canvas.rectangle(Rect::ofSize(keyboard::keyboardScreen), {colour::black, 0.9});
    canvas.roundedRectangle(questionBox, 20, {colour::white});
    canvas.line(restartArea.topLeft(), {cancelArea.right(), cancelArea.y}, 1, {colour::darkGrey});
    canvas.line(cancelArea.topLeft(), {cancelArea.x, cancelArea.bottom()}, 1, {colour::darkGrey});
    drawQuestion(canvas);
    drawAnswer(canvas, restartArea, "Restart", colour::red);
    drawAnswer(canvas, cancelArea, "Cancel", colour::blue);
}

}  // namespace

void oRestart::drawGuiEnd(Canvas& canvas) {
    // The song can start or go on under the question, as when Space and the icon come in one frame.
    if (!state_.showsWayOut()) {
        closeQuestion();
        return deactivate();
    }
    if (state_.scrollingNow || isPickerOpen()) return;

    app::draw_icon(canvas, sRestart, iconAt, standsOnPage_());
    if (state_.isInEitherPause() && touch().pressedIn(*box())) isTouched_ = app::global.exitingMode = true;
    if (!isTouched_) return;
    drawBox(canvas);
    takeAnswer();
}

std::optional<Rect> oRestart::box() const {
    return sRestart.box(iconAt);
}

void oRestart::takeAnswer() {
    // Read straight from the input, as touch() gives an idle finger while exitingMode is set, and
    // the open box sets it.
    const runtime::Finger& finger = runtime::input().pointer();
    if (finger.releasedIn(restartArea)) {
        // The lock stays on here; oGameLandscape::create() clears it when a game screen starts.
        app::roomChange(app::roomChangeGame);
    } else if (finger.releasedIn(cancelArea)) {
        closeQuestion();
    }
}

void oRestart::closeQuestion() {
    // The lock is released only if this box took it, so one that another dialog holds is left
    // alone.
    if (isTouched_) isTouched_ = app::global.exitingMode = false;
}

}  // namespace game
