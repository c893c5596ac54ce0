/*
 * Gives the controls one shared way to read the finger and a set of small drawing helpers. touch()
 * is the gate for the modal lock: while exitingMode is set, controls that use it see no press. The
 * writing helpers rely on the pen that the caller has set beforehand.
 */
#include "game/controls/widgets.h"

#include "app/fonts.h"
#include "app/global.h"
#include "app/helpers.h"
#include "app/outlined.h"
#include "runtime/engine.h"

namespace game {
namespace {

using runtime::Canvas;
using runtime::Paint;
using runtime::rgb;
namespace colour = runtime::colour;

constexpr double plateRadius = 14;

}  // namespace

const runtime::Finger& touch() {
    // Static, because a reference to it is returned.
    static constexpr runtime::Finger idle;
    return app::global.exitingMode ? idle : runtime::input().pointer();
}

runtime::Point drawRoundButton(Canvas& canvas, const runtime::Rect& area, bool isTouched) {
    constexpr double radius = 35;
    constexpr double centreY = 50;
    // The height is fixed, so discs line up even where their touch areas do not: areas centred at
    // 53 and at 43 both get a disc at 50.
    const runtime::Point centre{area.centre().x, centreY};
    app::drawButtonDisc(canvas, centre, radius, isTouched);
    return centre;
}

void drawPlate(Canvas& canvas, const runtime::Rect& box) {
    canvas.roundedRectangle(box, plateRadius, Paint::vertical(colour::white, colour::silver));
    canvas.roundedRectangle(box, plateRadius, Paint::outline(colour::black, 2));
}

void drawPickedRow(Canvas& canvas, const runtime::Rect& box) {
    canvas.roundedRectangle(box, plateRadius, {colour::orange, 0.1});
    // Drawn in by 2, half the line's width of 4, so that the frame stays within its row.
    canvas.roundedRectangle(box.grown(-2), plateRadius, Paint::outline(colour::red, 4));
}

void writeFitted(Canvas& canvas, runtime::Point at, std::string_view text, double scale, double width) {
    // The fit is measured with the pen's current font, so app::drawSet() must come first.
    canvas.text(at, text, {.scale = app::limit_text_size(canvas.pen.font, scale, text, width)});
}

void writeChoice(Canvas& canvas, runtime::Point at, std::string_view text, double scale) {
    constexpr runtime::Colour paleBlue = rgb(215, 235, 255);
    canvas.text(at, text, {.scale = scale, .paint = Paint::vertical(paleBlue, colour::orange)});
}

double rowHeight() {
    constexpr double padding = 5;
    return szText * app::fn_regular_120.lineHeight() + padding;
}

}  // namespace game
