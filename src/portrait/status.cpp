/*
 * Draws what lies over the running game and turns presses on the pause and exit buttons into calls
 * on it. The progress bar, the buttons and the marker read the state of one shared oGame_Portrait
 * at each step or draw, so a pause or a finish shows without any notice being sent. Only the
 * hearts and the marker's age are kept here. An empty box means that the button cannot be pressed.
 */
#include "portrait/status.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "app/fonts.h"
#include "app/global.h"
#include "app/helpers.h"
#include "app/outlined.h"
#include "portrait/game_over.h"
#include "runtime/engine.h"

namespace portrait {
namespace {

using runtime::Canvas;
using runtime::Paint;
using runtime::Rect;
namespace colour = runtime::colour;

constexpr runtime::Sprite heartFull{"sHeart_full", runtime::origin::topLeft};
constexpr runtime::Sprite heartLost{"sHeart_lost", runtime::origin::topLeft};
constexpr runtime::Sprite pausePicture{"sPause_portrait", runtime::origin::centre};
constexpr runtime::Sprite playPicture{"sPlay_portrait", runtime::origin::centre};
constexpr runtime::Sprite exitPicture{"sExit_portrait", runtime::origin::centre};
constexpr runtime::Sprite wrongPicture{"sWrongNote", runtime::origin::centre};

constexpr runtime::Colour heartRed = runtime::rgb(235, 40, 70);
constexpr runtime::Colour buttonBlue = runtime::rgb(40, 60, 130);
constexpr double buttonRadius = 62;

runtime::Point pauseCentre() {
    return {app::global.ww - 85, 85};
}

runtime::Point exitCentre() {
    // This lies 136.4 to the left of the pause button and 37.2 lower. The touch boxes are 124
    // wide, so no press can fall in both.
    return pauseCentre() - runtime::Point{2.2 * buttonRadius, 0} + runtime::Point{0, 0.6 * buttonRadius};
}

void drawRoundButton(Canvas& canvas, runtime::Point centre, const runtime::Sprite& sign) {
    canvas.circle(centre + runtime::Point{0, 4}, buttonRadius, {colour::black, 0.25});
    canvas.circle(centre, buttonRadius, Paint::radial(runtime::rgb(90, 120, 220), buttonBlue));
    canvas.circle(centre, buttonRadius, Paint::outline(colour::white, 4));
    canvas.sprite(sign, centre);
}

}  // namespace

// The hearts

void oStatusBar::drawGui(Canvas& canvas) {
    constexpr double scale = 0.6;
    constexpr std::array<double, 3> lefts{12, 90, 168};
    for (int i = 0; i < 3; ++i) {
        const runtime::Point at{lefts[i], 12};
        // The same picture in black, 3 units lower, serves as a shadow and so must be drawn first.
        canvas.sprite(full_[i] ? heartFull : heartLost, at + runtime::Point{0, 3},
                      {.scale = scale, .tint = colour::black, .alpha = 0.3});
        canvas.sprite(full_[i] ? heartFull : heartLost, at,
                      {.scale = scale, .tint = full_[i] ? heartRed : colour::grey});
    }
}

bool oStatusBar::spend() {
    // Hearts go from the right and come back only all at once, so the full ones stand together at
    // the left. blockMissed relies on this when it tests heart 1 last.
    for (int i = 2; i >= 0; --i) {
        if (full_[i]) {
            full_[i] = false;
            return true;
        }
    }
    return false;
}

int oStatusBar::fullCount() const {
    return static_cast<int>(std::ranges::count(full_, true));
}

// The progress bar

std::optional<Rect> oProgress::box() const {
    const double centre = app::global.ww / 2;
    return Rect::fromCorners(centre - app::global.ww / 5, 23, centre + app::global.ww / 5, 80);
}

void oProgress::drawGui(Canvas& canvas) {
    constexpr double inset = 5;
    // No check is needed as long as box() returns a rectangle in every case.
    const Rect whole = *box();
    const double ratio = handler.progress();
    canvas.roundedRectangle(whole, 40, {colour::darkGrey});
    canvas.roundedRectangle(
        {whole.x + inset, whole.y + inset, whole.width - 2 * inset, whole.height / 2 - inset}, 25,
        {colour::grey});
    // Near zero the fill would turn inside out: on a bar 432 wide, a ratio of 0.01 puts the right
    // edge at 4.27, left of the inset of 5.
    if (ratio > 0.02) {
        const double right = whole.x + ratio * (whole.width - inset);
        canvas.roundedRectangle(Rect::fromCorners(whole.x + inset, 28, right, 75), 40, {colour::aqua, 0.8});
    }
    app::drawSet(canvas, app::displayFont, colour::white, runtime::HAlign::centre, runtime::VAlign::top);
    // Rounding down keeps 100% for a finished song: 0.999 still reads 99%.
    app::drawOutline(canvas, {whole.centre().x, whole.y + 2}, fmt::format("{}%", std::floor(100 * ratio)),
                     colour::white, {.distance = 2}, 0.7);
}

// The pause button

bool oPausePortrait::isIdle() const {
    return runtime::find<oBackContinue>() || runtime::find<oWrongNote>();
}

bool oPausePortrait::showsButton() const {
    // A miss clears isGameStarted and the next hit sets it, so the button can be gone while the
    // game counts as paused.
    return handler.isGameStarted && !handler.isGameFinished;
}

std::optional<Rect> oPausePortrait::box() const {
    if (isIdle() || !showsButton()) return std::nullopt;
    return Rect::around(pauseCentre(), {2 * buttonRadius, 2 * buttonRadius});
}

std::optional<Rect> oPausePortrait::exitBox() const {
    // isGameStarted is not asked for here, so after a miss the way out can show without the pause
    // button.
    if (isIdle() || !handler.isGamePaused || handler.isGameFinished) return std::nullopt;
    return Rect::around(exitCentre(), {2 * buttonRadius, 2 * buttonRadius});
}

void oPausePortrait::step() {
    if (isIdle()) return;
    const runtime::Finger& finger = runtime::input().pointer();
    // Returning at once keeps a press that leaves the game from also reaching the pause toggle.
    if (const auto exit = exitBox(); exit && finger.pressedIn(*exit)) return oGame_Portrait::backToMenu();
    const auto button = box();
    if (!button || !finger.pressedIn(*button)) return;
    if (handler.isGamePaused) {
        handler.resumeByPlayer();
    } else {
        handler.pauseByPlayer();
    }
}

void oPausePortrait::drawGui(Canvas& canvas) {
    if (isIdle()) return;
    if (showsButton())
        drawRoundButton(canvas, pauseCentre(), handler.isGamePaused ? playPicture : pausePicture);
    if (exitBox()) drawRoundButton(canvas, exitCentre(), exitPicture);
}

// The marker of a miss

runtime::Point oWrongNote::where() const {
    constexpr double above = 150;
    // A negative index means that the miss has no tile, only a point, as for a tap on an empty
    // lane.
    if (place_.tile < 0) return place_.at;
    const ob& tile = handler.inst[place_.tile];
    if (force_center_) return tile.box().centre();
    const ob& active = handler.activeTile();
    return {tile.x + active.width / 2, tile.y - above};
}

void oWrongNote::drawGui(Canvas& canvas) {
    constexpr int blink = 20;
    const int lanes = app::global.rows;
    // With the factor 0.75 below, 4 or 5 lanes draw at 1.5, 6 to 8 at 2.1 and other counts at
    // 0.75.
    const double scale = lanes <= 5 && lanes >= 4 ? 2 : lanes >= 6 && lanes <= 8 ? 2.8 : 1;
    // Off, then on and off twice, a short blink at a time.
    const int phase = age_ / blink;
    // The marker shows at ages 20 to 39 and 60 to 79. From 80 on it is invisible but still exists,
    // and isIdle keeps the pause button away until it is destroyed.
    const bool shown = phase == 1 || phase == 3;
    if (!shown) return;
    const runtime::Colour tint = force_center_ ? colour::red : colour::white;
    canvas.sprite(wrongPicture, where(), {.scale = scale * 0.75, .tint = tint});
}

}  // namespace portrait
