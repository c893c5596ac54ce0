#include "catalogue/dormant/level_buttons.h"

#include <fmt/format.h>

#include "app/global.h"
#include "catalogue/dormant/medal.h"
#include "catalogue/widgets/label.h"
#include "runtime/draw/canvas.h"

namespace catalogue {
namespace {

using runtime::Paint;
using runtime::Point;
using runtime::Rect;
namespace colour = runtime::colour;

/// The width of the upright screen that the older menu was laid out on.
constexpr double oldMenuWidth = 1080;
/// From one level button to the next.
constexpr double levelSpacing = 110;
constexpr double levelsBelowItem = 220;
constexpr double levelRadius = 44;
constexpr Point playShift{-200, 130};
constexpr double playRadius = 60;

bool isHebrew() {
    return app::global.lang_index == app::Language::hebrew;
}

/// The buttons stand on the left for Hebrew, and mirrored on the right for every other language.
double readingX(double hebrewX) {
    return isHebrew() ? hebrewX : oldMenuWidth - hebrewX;
}

/// A little larger than the disc, so that a finger at its edge still counts.
Rect touchBox(Point centre, double side) {
    return Rect::around(centre, {side, side});
}

void drawDisc(runtime::Canvas& canvas, Point centre, double radius, runtime::Colour face) {
    constexpr double shadowDrop = 4;
    canvas.circle(centre + Point{0, shadowDrop}, radius, {colour::black, 0.25});
    canvas.circle(centre, radius, Paint::radial(runtime::mix(face, colour::white, 0.35), face));
    canvas.circle(centre, radius, Paint::outline(runtime::mix(face, colour::black, 0.3), 3));
}

}  // namespace

// The level buttons

void oDifficultyButton::create() {
    if (const OldSongItem* father = fatherID.get()) {
        createMedals(*this, level_.difficultyOfButton, father->progress());
    }
}

std::optional<Rect> oDifficultyButton::box() const {
    const OldSongItem* father = fatherID.get();
    if (!father) return std::nullopt;
    const Point centre{readingX(levelSpacing + level_.k * levelSpacing), father->place().y + levelsBelowItem};
    // Side by side, the touch boxes just meet.
    return touchBox(centre, levelSpacing);
}

void oDifficultyButton::endStep() {
    if (!fatherID) destroy();
}

void oDifficultyButton::draw(runtime::Canvas& canvas) {
    const auto area = box();
    if (!area) return;
    drawDisc(canvas, area->centre(), levelRadius, level_.colour);
    const std::string number = fmt::format("{}", static_cast<int>(level_.difficultyOfButton));
    drawLabel(canvas, *area, number,
              {.font = app::fn_bold_120,
               .scale = 0.75,
               .paint = {runtime::mix(level_.colour, colour::black, 0.6)}});
}

// The play button

std::optional<Rect> oChoose_portrait::box() const {
    const OldSongItem* father = fatherID.get();
    if (!father) return std::nullopt;
    const Point at = father->place() + playShift;
    return touchBox({readingX(at.x), at.y}, 2 * playRadius + 12);
}

void oChoose_portrait::step() {
    const auto area = box();
    if (!area) return;
    tap_.follow(*area);
    if (runtime::input().pointer().pressedIn(*area)) isSelected_ = true;
}

void oChoose_portrait::endStep() {
    if (!fatherID) destroy();
}

void oChoose_portrait::draw(runtime::Canvas& canvas) {
    const auto area = box();
    if (!area) return;
    const Point centre = area->centre();
    drawDisc(canvas, centre, playRadius, tap_.isHeld() ? colour::grey : colour::orange);
    // The triangle's middle sits a little right of the centre, so that it looks centred.
    constexpr double side = 0.55 * playRadius;
    const Point middle = centre + Point{side * 0.15, 0};
    canvas.polygon(
        {middle + Point{-side * 0.6, -side}, middle + Point{side, 0}, middle + Point{-side * 0.6, side}},
        {colour::white});
}

}  // namespace catalogue
