/*
 * Draws the timing aids of the game and runs the countdown into play. Drawing also moves the state
 * on: each frame takes one from the thumb's counter and from the countdown while they run, and the
 * countdown sets isGameStarted when it reaches zero. The line and the thumb are placed in the
 * camera's view, while the points and the caption belong to the GUI, so their height is converted
 * through the camera to match the thumb's.
 */
#include "game/paint/rhythm_line.h"

#include <fmt/format.h>

#include "app/fonts.h"
#include "app/helpers.h"
#include "app/outlined.h"
#include "app/text/translation.h"
#include "runtime/engine.h"

namespace game {
namespace {

using runtime::Canvas;
using runtime::HAlign;
using runtime::VAlign;
namespace colour = runtime::colour;

constexpr runtime::Sprite sRect_radient{"sRect_radient"};
constexpr runtime::Sprite sThumb_up{"sThumb_up", {1.05, 0.5}};

void drawLine(Canvas& canvas) {
    constexpr runtime::Rect line{keyboard::octave_x, accuracyLineTop, 1965,
                                 accuracyLineBottom - accuracyLineTop};
    constexpr double edge = 0.7;
    constexpr runtime::Paint edgePaint{runtime::rgb(159, 232, 255), 0.6};
    canvas.spriteStretched(sRect_radient, line, colour::white, 0.1);
    canvas.rectangle({line.x, line.y, line.width, edge}, edgePaint);
    canvas.rectangle({line.x, line.bottom() - edge, line.width, edge}, edgePaint);
}

}  // namespace

oKeepRyhtm::oKeepRyhtm(Scene& scene)
    : Object("oKeepRyhtm"),
      scene_(scene),
      txt_typeOnLine_(app::getTranslation("accuracy_line_catch_on_line")) {}

void oKeepRyhtm::draw(Canvas& canvas) {
    if (scene_.tally.thumb_up > 0) drawThumb(canvas);
    const PlayState& state = scene_.state;
    if (state.isToCircle && (state.isOnShow() || state.isCountingDown())) drawLine(canvas);
}

void oKeepRyhtm::drawGui(Canvas& canvas) {
    if (scene_.state.isOnShow()) drawPoints(canvas);
    if (scene_.state.isCountingDown()) countDown(canvas);
}

void oKeepRyhtm::drawThumb(Canvas& canvas) {
    constexpr double size = 0.15;
    // The division uses the count before it drops, so a full counter gives 1; squaring makes the
    // fade quick at first, down to 0.25 at half time.
    const double left = static_cast<double>(scene_.tally.thumb_up--) / Tally::thumb_show_time;
    canvas.sprite(sThumb_up, {scene_.camera.view().right(), y_trigger_other_hand},
                  {.scale = {size / scene_.scale_Y(), size}, .alpha = left * left});
}

void oKeepRyhtm::drawPoints(Canvas& canvas) const {
    app::drawSet(canvas, app::displayFont, colour::white, HAlign::left, VAlign::middle);
    canvas.text({16, scene_.camera.y_to_guiY(y_trigger_other_hand)},
                fmt::format("{:03}", scene_.tally.gamePoints));
}

void oKeepRyhtm::countDown(Canvas& canvas) {
    constexpr runtime::Point digitAt{960, 208};
    constexpr double widestCaption = 1800;
    constexpr app::Outline outline{runtime::rgb(247, 142, 96), 1, app::Outline::Pattern::cross};

    const int left = --scene_.state.blink_accuracy;
    if (left == 0) scene_.state.isGameStarted = true;

    // At 60 frames a second, 179 frames left give 3, 119 give 2 and 59 give 1.
    const int digit = left / runtime::framesPerSecond + 1;
    // A digit starts near 0.69 and fades until the next one replaces it: at 60 frames a second, 3
    // ends near 0.37 and 2 at 0.2.
    const double alpha = static_cast<double>(left) / runtime::framesPerSecond / digit - 0.3;
    app::drawSet(canvas, app::displayFont, colour::white, HAlign::centre, VAlign::middle, alpha);
    app::drawOutline(canvas, digitAt, std::to_string(digit), colour::white, outline, 1.5);
    app::drawOutline(canvas, {digitAt.x, scene_.camera.y_to_guiY(y_trigger_other_hand)}, txt_typeOnLine_,
                     colour::white, outline,
                     app::limit_text_size(app::displayFont, 0.8, txt_typeOnLine_, widestCaption));
    // The faded alpha would otherwise carry over to whatever is drawn next with this pen.
    canvas.pen.alpha = 1;
}

}  // namespace game
