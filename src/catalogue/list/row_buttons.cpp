/*
 * Lays out, hit-tests and draws the buttons of an expanded row. One table drives all of it, and
 * each place is worked out from the row's rectangle, so nothing is stored between frames. The area
 * that takes a touch and the face that is drawn are separate rectangles of different widths, tied
 * together by the same icon place.
 */
#include "catalogue/list/row_buttons.h"

#include "app/helpers.h"
#include "app/text/translation.h"
#include "catalogue/list/row_column.h"
#include "catalogue/widgets/label.h"
#include "catalogue/widgets/layout.h"

namespace catalogue {
namespace {

using runtime::Canvas;
using runtime::Point;
using runtime::Rect;
namespace colour = runtime::colour;

struct Button {
    RowButton kind;
    int place;  ///< from the middle
    runtime::Sprite icon;
    std::string_view labelKey;
};

/// In the order in which a touch is tested.
constexpr Button buttons[] = {
    {itemButtonTutorial, 0, Watch, "learn_piano"},
    {itemButtonTiles, 1, tiles_game, "tiles_game"},
    {itemButtonSheet, -1, sSheet_game, "sheet_tutorial"},
};

constexpr double labelGap = 15;
constexpr double bottomMargin = 12;

double spacing() {
    return app::global.ww * (isWide() ? 0.25 : 0.3);
}

/// The middle of the icon's top edge.
Point iconPlace(const Rect& row, const Button& button) {
    // With ww at 1000 on a screen that is not wide, spacing() is 300, so places -1, 0 and 1 put
    // the icons at x 200, 500 and 800.
    return {row.centre().x + button.place * spacing(),
            row.y + RowColumn::collapsedHeight + (isWide() ? 5 : 55)};
}

// Starts below the collapsed part of the row, so a touch on the title or the arrow is never a
// button's. With a short side of 1000 the reach is 200, and centres 300 apart then give areas that
// overlap by 100.
Rect touchArea(const Rect& row, const Button& button) {
    constexpr double deadBottom = 50;
    const double reach = 0.2 * shortSide();
    const double x = iconPlace(row, button).x;
    return Rect::fromCorners(x - reach, row.y + RowColumn::collapsedHeight, x + reach,
                             row.bottom() - deadBottom);
}

/// Holds the icon and its label.
Rect faceOf(const Rect& row, const Button& button) {
    const Point top = iconPlace(row, button);
    const double width = isWide() ? 420 : 300;
    return {top.x - width / 2, top.y, width, row.bottom() - bottomMargin - top.y};
}

void drawPressed(Canvas& canvas, const Rect& face) {
    constexpr double headroom = 20;
    constexpr double radius = 30;
    canvas.roundedRectangle({face.x, face.y - headroom, face.width, face.height + headroom}, radius,
                            {colour::silver, 0.3});
}

void drawBetaStamp(Canvas& canvas, const Rect& icon) {
    constexpr Point fromCorner{34, 34};
    app::drawSet(canvas, app::fn_bold_120, colour::red, runtime::HAlign::centre, runtime::VAlign::middle);
    canvas.text(icon.topLeft() + fromCorner, "BETA", {.scale = 0.35, .angle = 45});
}

void drawButton(Canvas& canvas, const Rect& row, const Button& button) {
    constexpr LabelStyle style{app::fn_bold_120, 0.6,
                               runtime::Paint::vertical(runtime::rgb(255, 100, 64), colour::orange),
                               runtime::HAlign::centre, runtime::VAlign::top};
    const Rect face = faceOf(row, button);
    const Rect icon = button.icon.box(iconPlace(row, button));
    canvas.spriteStretched(button.icon, icon);
    if (button.kind == itemButtonSheet) drawBetaStamp(canvas, icon);
    // The label gets what the icon leaves: from 15 below it down to the face's end, which is 12
    // above the row's bottom.
    drawParagraph(canvas, Rect::fromCorners(face.x, icon.bottom() + labelGap, face.right(), face.bottom()),
                  app::getTranslation(button.labelKey), style);
}

}  // namespace

std::optional<RowButton> buttonAt(const Rect& row, Point point) {
    // The first match wins, so the table's order decides where areas overlap.
    for (const Button& button : buttons) {
        if (touchArea(row, button).contains(point)) return button.kind;
    }
    return std::nullopt;
}

void drawRowButtons(Canvas& canvas, const Rect& row, std::optional<RowButton> pressed) {
    for (const Button& button : buttons) {
        // The backing goes under the icon and the label, so it has to be drawn first. An empty
        // pressed equals no kind, and then no button gets one.
        if (button.kind == pressed) drawPressed(canvas, faceOf(row, button));
        drawButton(canvas, row, button);
    }
}

}  // namespace catalogue
