/*
 * Runs one house ad from its creation to its closing. While it is up, input goes to its own
 * input_, step adds up the time and destroys the object at the end of a video or when the player
 * closes it, and cleanUp gives the input back and reports the outcome. The card, its age and the
 * countdown are all worked out from seconds_.
 */
#include "ads/house/full_screen_ad.h"

#include <cmath>

#include "ads/house/card_painter.h"
#include "app/fonts.h"
#include "app/helpers.h"
#include "app/text/translation.h"
#include "runtime/engine.h"

namespace ads {
namespace {

using runtime::Point;
using runtime::Rect;
using runtime::colour::black;
using runtime::colour::white;

constexpr double secondsPerCard = 2.5;
// Two cards of 2.5 seconds each, 5 seconds in all.
constexpr double videoSeconds = 2 * secondsPerCard;

}  // namespace

void oFullScreenAd::create() {
    // The tiles game shows an interstitial on its way to the menu.
    persistent = true;
    runtime::input().divertTo(&input_);
}

void oFullScreenAd::cleanUp() {
    runtime::input().divertTo(nullptr);
    // An interstitial never runs out, so it reports false however long it stayed.
    show_.onClosed(hasRunOut());
}

void oFullScreenAd::step() {
    // Time in the background does not count towards watching the video.
    if (!runtime::input().inBackground()) seconds_ += runtime::frameSeconds();
    if (hasRunOut() || playerCloses()) destroy();
}

std::optional<Rect> oFullScreenAd::box() const {
    // Wider than the drawn circle, which is 96 across, so that a near miss still closes the ad.
    return Rect::around({runtime::stage().surface.width - 104, 92}, {150, 150});
}

bool oFullScreenAd::hasRunOut() const {
    return show_.isVideo && seconds_ >= videoSeconds;
}

bool oFullScreenAd::playerCloses() {
    const runtime::Finger& finger = input_.pointer();
    // Each new press decides afresh, so the finger must both go down and come up on the button.
    if (finger.pressed) closePressed_ = finger.pressedIn(*box());
    return (closePressed_ && finger.releasedIn(*box())) || input_.keyPressed(runtime::Key::Backspace);
}

void oFullScreenAd::drawGuiEnd(runtime::Canvas& canvas) {
    // At 3.2 seconds one card has passed, and the second has been up for 0.7.
    const int cardsPassed = show_.isVideo ? static_cast<int>(seconds_ / secondsPerCard) : 0;
    drawPoster(canvas, cardNumber(show_.firstCard + cardsPassed), runtime::stage().surface,
               seconds_ - cardsPassed * secondsPerCard);
    drawCloseButton(canvas);
    if (show_.isVideo) drawCountdown(canvas);
}

void oFullScreenAd::drawCloseButton(runtime::Canvas& canvas) const {
    constexpr runtime::Sprite cross{"adClose", runtime::origin::centre};
    constexpr double radius = 48;
    const Point centre = box()->centre();
    canvas.circle(centre, radius, {black, closePressed_ && input_.pointer().held ? 0.6 : 0.35});
    canvas.circle(centre, radius, runtime::Paint::outline(white, 3, 0.8));
    canvas.sprite(cross, centre);
}

void oFullScreenAd::drawCountdown(runtime::Canvas& canvas) const {
    constexpr double margin = 60;
    constexpr double thickness = 16;
    const runtime::Size screen = runtime::stage().surface;
    const Rect track{margin, screen.height - margin - thickness, screen.width - 2 * margin, thickness};
    // Never shorter than it is thick, so that the rounded ends keep their shape at the start.
    const double played = std::max(track.width * seconds_ / videoSeconds, thickness);
    canvas.roundedRectangle(track, thickness / 2, {white, 0.25});
    canvas.roundedRectangle({track.x, track.y, played, thickness}, thickness / 2, {white});

    // Rounded up, so that the count starts at 5 and still reads 1 just before the end.
    const int secondsLeft = static_cast<int>(std::ceil(videoSeconds - seconds_));
    const std::string text = app::getTranslation("ad_reward_countdown", std::to_string(secondsLeft));
    app::drawSet(canvas, app::fn_regular_120, white, runtime::HAlign::centre, runtime::VAlign::bottom);
    canvas.text({track.centre().x, track.y - thickness}, text,
                {.scale = app::limit_text_size(app::fn_regular_120, 0.5, text, track.width)});
}

}  // namespace ads
