/*
 * Paints the speed panel along the bottom of the screen and turns a finger's place on it into one
 * of five song speeds. Each draw follows the finger first, then hands the level's speed to the
 * song's global state, and paints last, so the picture shows the level just chosen. Touch and
 * picture both work from bar(), which is computed anew from the screen size. setLabels has to run
 * before the first draw, or the level's name stays blank.
 */
#include "portrait/speed_bar.h"

#include <algorithm>
#include <cmath>

#include "app/fonts.h"
#include "app/global.h"
#include "app/helpers.h"
#include "app/outlined.h"
#include "app/text/translation.h"
#include "runtime/engine.h"
#include "song/global.h"

namespace portrait {
namespace {

using runtime::Canvas;
using runtime::Paint;
using runtime::Rect;
namespace colour = runtime::colour;

constexpr runtime::Colour purple = runtime::rgb(128, 0, 128);
constexpr std::array<runtime::Colour, SpeedBar::levels> segmentColours{
    runtime::rgb(0, 255, 255), runtime::rgb(0, 255, 0), runtime::rgb(255, 255, 0), runtime::rgb(255, 160, 64),
    runtime::rgb(255, 0, 0)};
constexpr runtime::Sprite fingerPicture{"sFingerMouse_0", runtime::origin::topLeft};

double panelTop() {
    return SpeedBar::panelShare * app::global.hh;
}

}  // namespace

void SpeedBar::setLabels() {
    constexpr std::array keys{"Very Slow", "Slow", "Medium", "Fast", "Very Fast"};
    // The texts are stored, so a change of language shows only after another call. Their order
    // must match the speeds and segmentColours.
    for (int i = 0; i < levels; ++i) labels_[i] = app::getTranslation(keys[i]);
}

Rect SpeedBar::bar() {
    const double ww = app::global.ww;
    const double hh = app::global.hh;
    // On a screen of 1080 by 1920 this spans x 180 to 900 and y 1680 to 1760.
    return Rect::fromCorners(ww * 2 / 12, hh * 10.5 / 12, ww * 10 / 12, hh * 11 / 12);
}

int SpeedBar::levelAt(double x) {
    const Rect box = bar();
    // On a bar from 180 to 900, x = 500 gives floor(5 * 320 / 720) + 1 = 3. The right end itself
    // would give 6, and a finger dragged past either end goes further out, hence the clamp.
    return std::clamp(static_cast<int>(std::floor(levels * (x - box.x) / box.width)) + 1, 1, levels);
}

double SpeedBar::speedOf(int level) {
    constexpr std::array speeds{0.7, 0.85, 1.0, 1.15, 1.3};
    return speeds.at(std::clamp(level, 1, levels) - 1);
}

void SpeedBar::draw(Canvas& canvas) {
    follow();
    song::global.speedListen = speedOf(speed_level_user);
    drawPanel(canvas);
    drawSegments(canvas);
    drawLabel(canvas);
    drawHint(canvas);
}

void SpeedBar::follow() {
    const runtime::Finger& finger = runtime::input().pointer();
    const Rect box = bar();
    const double margin = 0.7 * (app::global.hh - box.bottom());
    const Rect reach{box.x, box.y - margin, box.width, box.height + 2 * margin};
    // A drag must begin within reach but may then leave it. Release is handled before the level is
    // set, so the level last held stands.
    if (finger.pressedIn(reach)) touching_speed_bar = true;
    if (finger.released) touching_speed_bar = false;
    if (touching_speed_bar) speed_level_user = levelAt(finger.gui.x);
}

void SpeedBar::drawPanel(Canvas& canvas) const {
    constexpr double bandHeight = 100;
    constexpr double titleBelow = 50;
    const double ww = app::global.ww;
    canvas.rectangle(Rect::fromCorners(0, panelTop(), ww, app::global.hh), {colour::white, 0.8});
    canvas.rectangle({0, panelTop() + titleBelow - bandHeight / 2, ww, bandHeight}, {purple, 0.05});

    const app::FittedName& title =
        title_.fit(app::fn_bold_120, song::global.songTitle, {0.9, 0.45, 0.9 * ww});
    // canvas.text is given no font, colour or alignment, so this has to come first.
    app::drawSet(canvas, app::fn_bold_120, purple, runtime::HAlign::centre, runtime::VAlign::middle);
    canvas.text({ww / 2, panelTop() + titleBelow}, title.text, {.scale = title.scale});
}

void SpeedBar::drawSegments(Canvas& canvas) const {
    constexpr double border = 10;
    constexpr double gap = 5;
    const Rect box = bar();
    canvas.roundedRectangle(box.grown(border), border, {colour::white});
    canvas.roundedRectangle(box, border / 2, {colour::grey, 0.2});
    for (int i = 0; i < levels; ++i) {
        const double left = box.x + i * box.width / levels + gap;
        const double right = box.x + (i + 1) * box.width / levels - gap;
        // Levels count from 1 and segments from 0, so level 2 lights segments 0 and 1. Unlit ones
        // share a faint yellow.
        const bool lit = i < speed_level_user;
        const Paint paint =
            Paint::vertical(colour::white, lit ? segmentColours[i] : segmentColours[2], lit ? 1 : 0.15);
        canvas.roundedRectangle(Rect::fromCorners(left, box.y + gap, right, box.bottom() - gap), gap, paint);
    }
}

void SpeedBar::drawLabel(Canvas& canvas) const {
    const Rect box = bar();
    const double raise = box.height / 2 + 10 + (touching_speed_bar ? box.height / 3 : 0);
    app::drawSet(canvas, app::fn_bold_120, colour::black, runtime::HAlign::centre, runtime::VAlign::middle);
    // speed_level_user must be 1 to 5 here: speedOf clamps its level, this index does not.
    canvas.text({box.centre().x, box.y - raise}, labels_[speed_level_user - 1],
                {.scale = touching_speed_bar ? 0.7 : 0.6});
}

void SpeedBar::drawHint(Canvas& canvas) {
    constexpr double fingerScale = 0.3;
    constexpr double fingerAngle = 30;
    // The hint plays once per SpeedBar. It fades by draws, not by time: after 67 of them the alpha
    // is below zero and the finger has drifted about 100 units.
    if (show_finger_alpha <= 0) return;
    const Rect box = bar();
    canvas.sprite(fingerPicture, {app::global.ww * 7.5 / 12 + show_finger_shiftX, box.centre().y},
                  {.scale = fingerScale, .angle = fingerAngle, .alpha = show_finger_alpha});
    show_finger_shiftX += 1.5;
    show_finger_alpha -= 0.015;
}

}  // namespace portrait
