/*
 * Gives the tabs their shared light, colours, text lines and selection bar. Only the light keeps
 * state between frames, and its follow has to be called in each step for it to swell and fade.
 */
#include "catalogue/tabs/tab_look.h"

#include <algorithm>

#include "catalogue/widgets/label.h"
#include "runtime/engine.h"

namespace catalogue {

namespace colour = runtime::colour;

void TabHighlight::follow(const Swipe& swipe, const runtime::Rect& touchArea) {
    constexpr double step = 0.02;
    constexpr double brightest = 0.4;
    const bool isTouched = swipe.restsIn(touchZoneTabs) && touchArea.contains(runtime::input().pointer().gui);
    // At 0.02 a call it takes 20 calls to reach full strength, and as many to fade. The clamp
    // keeps it from running past either end.
    alpha_ = std::clamp(alpha_ + (isTouched ? step : -step), 0.0, brightest);
}

void TabHighlight::draw(runtime::Canvas& canvas, const runtime::Rect& tab) const {
    constexpr double inset = 6;
    constexpr double radius = 24;
    if (alpha_ > 0) canvas.roundedRectangle(tab.grown(-inset), radius, {colour::grey, alpha_});
}

runtime::Paint tabPaint(bool lit) {
    constexpr double unlitAlpha = 0.4;
    return lit ? runtime::Paint{colour::orange} : runtime::Paint{colour::white, unlitAlpha};
}

void drawTabLine(runtime::Canvas& canvas, const runtime::Rect& tab, double down, std::string_view text,
                 double scale, const runtime::Paint& paint) {
    constexpr double widthShare = 0.94;
    // The room is centred on the line and as high as the tab, so it is the width that holds a text
    // back: 282 in a tab of 300.
    const auto room =
        runtime::Rect::around({tab.centre().x, tab.y + down}, {widthShare * tab.width, tab.height});
    drawLabel(canvas, room, text, {.scale = scale, .paint = paint});
}

void drawSelectionBar(runtime::Canvas& canvas, const runtime::Rect& tab) {
    constexpr double thickness = 8;
    constexpr double margin = 20;
    canvas.rectangle({tab.x + margin, tab.bottom() - thickness, tab.width - 2 * margin, thickness},
                     {colour::orange});
}

bool isFlashing() {
    constexpr int slotsPerSecond = 4;
    constexpr int slotsPerCycle = 16;
    // Taken from the clock, so that callers flash in step without sharing state. At 7.3 seconds
    // the quarter is 29, which is slot 13 of its cycle, and the light is on.
    const auto slot = static_cast<long long>(runtime::secondsNow() * slotsPerSecond) % slotsPerCycle;
    return slot == 13 || slot == 15;
}

}  // namespace catalogue
