/*
 * Keeps the player's speed as a handle position between 0.1 and 1 and turns it into
 * song::global.speedListen. While the game is paused the position is set by dragging a slider;
 * while it runs, by a minus and a plus button. Both ways, and step(), end in setRatio(), which
 * updates the position, the global speed and the percentage text together. What is shown is
 * acceleration times speedListen, so a change of speed must go through setRatio() for the handle
 * and the text to agree.
 */
#include "game/controls/speed_bar.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/fonts.h"
#include "app/global.h"
#include "app/helpers.h"
#include "app/outlined.h"
#include "app/text/translation.h"
#include "game/controls/pausing.h"
#include "game/controls/widgets.h"
#include "song/global.h"

namespace game {
namespace {

using runtime::Canvas;
using runtime::HAlign;
using runtime::Rect;
using runtime::VAlign;
namespace colour = runtime::colour;

constexpr double fullSpeed = 1.5;
/// The track's share at which the handle stops: the slider sets no less than a tenth of its full speed.
constexpr double lowestRatio = slowestSpeed / fullSpeed;

/// The speed that the song moves at, as a share of its own, at the track's right end.
double fullTrackSpeed() {
    // Read afresh at each call, so a new sliderFactor changes what a given ratio stands for.
    return fullSpeed * song::global.sliderFactor;
}

constexpr Rect track{560, 290, 800, 20};
constexpr Rect minusArea{1450, 3, 100, 100};
constexpr Rect plusArea{1650, 3, 100, 100};

std::string percentage(double speed) {
    return fmt::format("{}%", std::lround(speed * 100));
}

void writeBesideTrack(Canvas& canvas, const std::string& text, bool onLeft) {
    constexpr double gap = 35;
    constexpr double widestOnLeft = 500;
    // Right of the track, a right-to-left language's label must end short of the transposer's button.
    constexpr double widestOnRight = 130;
    app::drawSet(canvas, app::fn_bold_120, colour::white, onLeft ? HAlign::right : HAlign::left,
                 VAlign::middle);
    writeFitted(canvas, {onLeft ? track.x - gap : track.right() + gap, track.centre().y}, text, 0.6,
                onLeft ? widestOnLeft : widestOnRight);
}

void writeBetweenButtons(Canvas& canvas, runtime::Point at, const std::string& text) {
    constexpr double widest = 124;
    app::drawSet(canvas, app::displayFont, colour::white, HAlign::centre, VAlign::top);
    app::drawOutline(canvas, at, text, colour::white, {},
                     app::limit_text_size(app::displayFont, 0.4, text, widest));
}

}  // namespace

SpeedBar::SpeedBar() : txt_(app::getTranslation("speed_tutorial")) {
    song::global.speedListen = startSpeed;
    // With acceleration and sliderFactor at 1 this is 0.8 / 1.5, about 0.533, which puts the
    // handle near x = 560 + 427 = 987 beside a text of 80%.
    ratio_ = song::global.acceleration * startSpeed / fullTrackSpeed();
    percentageTxt_ = percentage(song::global.acceleration * startSpeed);
}

void SpeedBar::speed_bar_event_draw_gui(Canvas& canvas, const PlayState& state) {
    // Counts down ahead of the early return, so that a flash also runs out while the bar is
    // hidden.
    if (alarm_effect_ > 0) --alarm_effect_;
    if (isPickerOpen() || state.isGameFinished || state.hasRunOut) return;

    if (state.isGamePaused) {
        runSlider(canvas);
    } else if (state.isGameStarted) {
        runButtons(canvas, state.isGamePaused_show_tiles ? -roomForOptionsIcon : 0);
    }
}

void SpeedBar::step(double change) {
    // A change of 0.15 moves the handle by 0.15 / 1.5, a tenth of the track; at either end the
    // clamp holds it.
    setRatio(std::clamp(ratio_ + change / fullSpeed, lowestRatio, 1.0));
}

void SpeedBar::runSlider(Canvas& canvas) {
    constexpr double grabReach = 40;
    constexpr double dragReach = 80;
    const runtime::Finger& finger = touch();
    // Only a press that begins near the track takes hold of the handle, and the hold lasts until
    // the finger lifts. A finger that slides in from elsewhere moves nothing.
    isPressed_ = finger.pressed ? finger.pressedIn(track.grown(grabReach)) : isPressed_ && finger.held;
    // A held finger that strays too far leaves the handle where it was; coming back within reach
    // moves it again without a new press.
    if (isPressed_ && track.grown(dragReach).contains(finger.gui)) {
        setRatio(std::clamp((finger.gui.x - track.x) / track.width, lowestRatio, 1.0));
    }
    // Worked out again on each pass, so the text follows changes made to the song's globals
    // outside this class.
    percentageTxt_ = percentage(song::global.acceleration * song::global.speedListen);
    drawSlider(canvas);
}

void SpeedBar::drawSlider(Canvas& canvas) const {
    constexpr runtime::Colour red = runtime::rgb(238, 28, 36);
    constexpr double handleRadius = 15;
    const Rect filled{track.x, track.y, ratio_ * track.width, track.height};
    // The handle is centred on the end of the red part, so at a ratio of 1 it reaches 15 points
    // past the track.
    const Rect handle = Rect::around({filled.right(), track.centre().y}, {30, 60});

    canvas.roundedRectangle(track, track.height / 2, {colour::grey});
    canvas.roundedRectangle(filled, track.height / 2, {red});
    canvas.roundedRectangle(handle, handleRadius, {colour::darkGrey});
    canvas.roundedRectangle(handle, handleRadius, runtime::Paint::outline(colour::white, 3));
    writeBesideTrack(canvas, txt_, !app::semiticLanguage());
    writeBesideTrack(canvas, percentageTxt_, app::semiticLanguage());
}

// The title and the percentage stand on a plate of their own, as the buttons do, so that the tiles
// that fall behind them do not show through.
void SpeedBar::runButtons(Canvas& canvas, double xShift) {
    // Runs from 1538 to 1662, tucked 12 points under each button's area; it is drawn first so that
    // the buttons lie over its ends.
    constexpr Rect plate{minusArea.right() - 12, 10, plusArea.x - minusArea.right() + 24, 84};
    constexpr runtime::Colour night = runtime::rgb(24, 26, 32);
    canvas.roundedRectangle(plate.moved({xShift, 0}), 18, {night});
    runButton(canvas, minusArea.moved({xShift, 0}), -1);
    runButton(canvas, plusArea.moved({xShift, 0}), 1);
    const double between = (minusArea.right() + plusArea.x) / 2 + xShift;
    writeBetweenButtons(canvas, {between, 15}, txt_);
    writeBetweenButtons(canvas, {between, 50}, percentageTxt_);
}

void SpeedBar::runButton(Canvas& canvas, const Rect& area, int direction) {
    // A thirtieth of the track is 0.05 of the song's speed when sliderFactor is 1, so a tap
    // changes 80% to 85% or 75%.
    constexpr double step = 1.0 / 30;
    constexpr int flashFrames = 10;

    // Drawn before the tap is read, so the flash begins on the next pass. The counter has then
    // gone from 10 to 9, which gives nine lit passes.
    const runtime::Point centre = drawRoundButton(canvas, area, tapped_ == direction && alarm_effect_ > 0);
    // Each sign is moved so that its ink, not its line, is in the middle.
    const double rise = direction > 0 ? 1 : 7;
    app::drawSet(canvas, app::displayFont, colour::white, HAlign::centre, VAlign::middle);
    app::drawOutline(canvas, {centre.x, centre.y - rise}, direction > 0 ? "+" : "-", colour::white, {}, 0.96);
    if (!touch().pressedIn(area)) return;

    tapped_ = direction;
    alarm_effect_ = flashFrames;
    setRatio(std::clamp(ratio_ + direction * step, lowestRatio, 1.0));
}

void SpeedBar::setRatio(double ratio) {
    ratio_ = ratio;
    // The inverse of the constructor's formula, so acceleration must not be zero. With
    // acceleration 0.5, sliderFactor 1 and a ratio of 0.5, speedListen becomes 0.75 / 0.5 = 1.5,
    // and the text shows 0.5 * 1.5 = 75%.
    song::global.speedListen = ratio * fullTrackSpeed() / song::global.acceleration;
    percentageTxt_ = percentage(song::global.acceleration * song::global.speedListen);
}

}  // namespace game
