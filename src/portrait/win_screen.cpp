/*
 * Celebrates a finished song and then leads back to the menu. The cup flies in from the left edge,
 * and once it rests in the middle confetti falls around it. Two alarms of 60 frames, one started
 * by the other, set stopFlash, which ends the supply of confetti and lets a released tap leave.
 * Until then taps do nothing here.
 */
#include "portrait/win_screen.h"

#include <array>
#include <cmath>
#include <numbers>

#include "ads/ads.h"
#include "app/global.h"
#include "app/outlined.h"
#include "runtime/audio/effects.h"
#include "runtime/audio/mixer.h"
#include "runtime/engine.h"

namespace portrait {
namespace {

using runtime::Canvas;
using runtime::Paint;
using runtime::Point;
namespace colour = runtime::colour;

constexpr runtime::Sprite cupPicture{"sYouWin", runtime::origin::centre};
constexpr runtime::Colour gold = runtime::rgb(255, 200, 40);
constexpr std::array<runtime::Colour, 9> confettiColours{
    runtime::rgb(255, 64, 64),  runtime::rgb(255, 160, 40),  runtime::rgb(255, 230, 60),
    runtime::rgb(90, 220, 90),  runtime::rgb(40, 200, 230),  runtime::rgb(70, 110, 255),
    runtime::rgb(180, 90, 255), runtime::rgb(255, 100, 200), runtime::rgb(255, 255, 255)};

}  // namespace

// The song's sounds are stopped before the applause starts, as stopAll would silence that too.
void oYouWin::create() {
    constexpr int zoomFrames = 60;
    runtime::mixer().stopAll();
    runtime::playEffect(runtime::Effect::applause);
    app::global.backFromGame_ShowAd = true;
    celebrating_.set(zoomFrames);
    handler.isGameFinished = true;
}

void oYouWin::step() {
    zoom();
    throwConfetti();
    if (stopFlash && runtime::input().pointer().released) leave();
}

void oYouWin::zoom() {
    constexpr double paceGrowth = 1.1;
    const double ww = app::global.ww;
    const double hh = app::global.hh;
    if (stable) return;
    // The pace grows by a tenth each step from 0.2, so the cup creeps and then rushes. On a screen
    // 1080 units wide, the 590 units from -50 to the middle take 60 steps.
    if (at_.x < ww / 2) {
        at_.x += pace;
        at_.y += pace * hh / ww;
        scaleX = 3 * at_.x / ww;
        scaleY = 3 * at_.y / hh;
        angle = -2 * at_.x;
        pace *= paceGrowth;
    }
    // The last stride overshoots, and y ends a little low because x began at -50, so everything is
    // set exactly. 1.5 is what 3 * x / ww gives at the middle, so the width does not jump.
    if (at_.x >= ww / 2) {
        at_ = {ww / 2, hh / 2};
        scaleX = scaleY = 1.5;
        angle = 0;
        stable = true;
    }
}

void oYouWin::throwConfetti() {
    runtime::Chance& chance = runtime::chance();
    if (stable && !stopFlash) {
        constexpr std::array sizes{0.8, 1.0, 1.1};
        // The largest index drawn here must stay one below the size of its array: 8 for the nine
        // colours, 2 for the three sizes.
        confetti_.push_back({.at = {chance.real(0, app::global.ww), -20},
                             .colour = confettiColours[chance.integer(0, 8)],
                             .angle = chance.real(0, 360),
                             .rot = chance.real(2, 5),
                             .fallSpeed = 3 * chance.real(2, 5),
                             .scale = 2 * sizes[chance.integer(0, 2)],
                             .flutters = chance.integer(0, 1) == 1,
                             .behind = chance.integer(0, 1) == 1});
    }
    for (oFlasher& piece : confetti_) {
        piece.angle += piece.rot;
        piece.at.y += piece.fallSpeed;
    }
    // Runs after the supply has stopped as well, so the last pieces fall out of view before they
    // are dropped.
    std::erase_if(confetti_, [](const oFlasher& piece) { return piece.at.y > app::global.hh + 40; });
}

void oYouWin::leave() {
    if (app::global.containAds && ads::interstitial_is_loaded()) {
        ads::show_interstitial_now();
        // Cleared only when an ad was shown here, so the flag raised in create stays set when none
        // was loaded.
        app::global.backFromGame_ShowAd = false;
        if (runtime::isDesktop()) runtime::dialogs().alert("Showing Interstitial.... (:");
    }
    if (app::global.containAds) ads::show_banner_now();
    oGame_Portrait::backToMenu();
}

// Dividing by 90 and not 180 doubles the angle, so a fluttering piece narrows twice in each half
// turn. At scale 2 its half width runs from 14.4 at angle 0 to 2.4 at 45 degrees, and the added
// 0.2 keeps it from vanishing.
void oYouWin::drawConfetti(Canvas& canvas, bool behind) const {
    for (const oFlasher& piece : confetti_) {
        if (piece.behind != behind) continue;
        // A fluttering piece shows its narrow side as it turns.
        const double across =
            6 * piece.scale *
            (piece.flutters ? std::abs(std::cos(piece.angle * std::numbers::pi / 90)) + 0.2 : 1);
        const double along = 10 * piece.scale;
        std::vector<Point> corners;
        for (const Point corner :
             {Point{-across, -along}, Point{across, -along}, Point{across, along}, Point{-across, along}})
            corners.push_back(piece.at + runtime::turned(corner, piece.angle));
        canvas.polygon(std::move(corners), {piece.colour});
    }
}

void oYouWin::drawGui(Canvas& canvas) {
    constexpr double outline = 5;
    drawConfetti(canvas, true);
    // scaleX is negative while the cup is still left of the screen, so it is held at 0, and no
    // glow is drawn until there is something to see.
    const double glow = std::max(scaleX, 0.0) * cupPicture.width() * 0.9;
    if (glow > 1) {
        canvas.circle(at_, glow, Paint::radial(gold, colour::white, 0.3));
        canvas.circle(at_, glow * 0.7, Paint::radial(colour::white, runtime::rgb(255, 240, 190), 0.7));
    }
    app::draw_sprite_outlined(canvas, cupPicture, at_, outline,
                              {.scale = {scaleX, scaleY}, .angle = angle, .tint = gold});
    drawConfetti(canvas, false);
}

}  // namespace portrait
