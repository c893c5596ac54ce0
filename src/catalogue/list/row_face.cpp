/*
 * Draws the upper part of a row from its rectangle and its prepared texts, and supplies the heart
 * and trash areas that touches are tested against. The texts fill two lines, and each line ends
 * where the expand arrow's room begins. The places of texts, signs and arrow are computed from the
 * left and then passed through inReadingOrder(), for drawing and touch alike, so a change to one
 * of them has to keep that step.
 */
#include "catalogue/list/row_face.h"

#include "app/palette.h"
#include "catalogue/widgets/label.h"
#include "catalogue/widgets/layout.h"

namespace catalogue {
namespace {

using runtime::Canvas;
using runtime::Rect;
namespace colour = runtime::colour;

constexpr runtime::Sprite s_open_item{"s_open_item", runtime::origin::centre};
constexpr runtime::Sprite s_trash{"s_trash"};

constexpr double titleScale = 0.64;
constexpr double composerScale = 0.65 * titleScale;
constexpr double titleTop = 8;
constexpr double titleHeight = 124;
constexpr double composerTop = 130;
constexpr double composerHeight = 50;
/// The heart stands before the composer's name.
constexpr double composerIndent = 70;
constexpr double arrowWidth = 80;

double textMargin() {
    return isWide() ? 150 : 100;
}

double edgeMargin() {
    return isWide() ? 150 : 60;
}

/// A line across the row, from this far in up to the arrow.
Rect lineRoom(double start, double top, double height) {
    // The width shrinks as the start moves in. With ww at 1000 and a screen that is not wide, a
    // title that starts at 100 gets 1000 - 60 - 80 - 100 = 760.
    return inReadingOrder({start, top, app::global.ww - edgeMargin() - arrowWidth - start, height});
}

void drawTitle(Canvas& canvas, const Rect& row, const RowTexts& texts) {
    // Titles that are a little too long all come in one smaller size, which looks calmer; longer ones are
    // cut short at that size.
    constexpr double smallerSize = 0.8;
    const Rect room = lineRoom(textMargin(), row.y + titleTop, titleHeight);
    // The two scales are 0.64 and 0.8 * 0.64 = 0.512. The cache is mutable, so it can be brought
    // up to date here although the texts are const.
    const app::FittedName& title = texts.fittedTitle.fit(
        app::fn_regular_120, texts.songName, {titleScale, smallerSize * titleScale, room.width, true});
    drawLabel(canvas, room, title.text,
              {.scale = title.scale, .paint = {colour::black}, .halign = readingSide()});
}

/// Returns where the next word may start.
double drawOnSecondLine(Canvas& canvas, const Rect& row, double start, std::string_view text,
                        runtime::Colour colour) {
    const Rect room = lineRoom(start, row.y + composerTop, composerHeight);
    return start +
           drawLabel(canvas, room, text,
                     {app::fn_regular_120, composerScale, {colour}, readingSide(), runtime::VAlign::top});
}

Rect trashIcon(const Rect& row) {
    constexpr double scale = 0.7;
    return inReadingOrder(s_trash.box({isWide() ? 75.0 : 25.0, row.y + 45}, scale));
}

}  // namespace

Rect heartArea(const Rect& row) {
    constexpr runtime::Size size{84, 84};
    // With a text margin of 100 the area runs from 88 to 172 across and from 108 to 192 down the
    // row, so it fits inside a collapsed row's 200.
    return inReadingOrder(Rect::around({textMargin() + 30, row.y + 150}, size));
}

Rect trashArea(const Rect& row) {
    constexpr double slack = 30;
    // The touch area is derived from the drawn icon, so both move together.
    return trashIcon(row).grown(slack);
}

void drawSeparator(Canvas& canvas, double y) {
    constexpr double thickness = 3;
    canvas.line({edgeMargin(), y}, {app::global.ww - edgeMargin(), y}, thickness,
                {runtime::rgb(236, 236, 236)});
}

void drawRowTexts(Canvas& canvas, const Rect& row, const RowTexts& texts, std::string_view tag) {
    drawTitle(canvas, row, texts);
    const double end =
        drawOnSecondLine(canvas, row, textMargin() + composerIndent, texts.composerName, colour::grey);
    drawOnSecondLine(canvas, row, end, tag, colour::orange);
}

void drawPlaceholderTexts(Canvas& canvas, const Rect& row, const RowTexts& texts) {
    constexpr double titleRoom = 108;
    // The title's room runs from 22 to 130 below the row's top. The second line is moved down by
    // 8, and starts at the plain margin because a placeholder has no heart to leave space for.
    drawLabel(canvas, lineRoom(textMargin(), row.y + composerTop - titleRoom, titleRoom),
              app::drawn(texts.songName),
              {.scale = titleScale, .paint = {colour::black}, .halign = readingSide()});
    drawOnSecondLine(canvas, row.moved({0, titleTop}), textMargin(), texts.composerName, colour::grey);
}

void drawExpandArrow(Canvas& canvas, const Rect& row, bool expanded) {
    // Only the centre of this room is used, so its height can be 0. It stays 100 below the row's
    // top, the middle of the collapsed part, however far the row expands.
    const Rect room =
        inReadingOrder({app::global.ww - edgeMargin() - arrowWidth, row.y + 100, arrowWidth, 0});
    canvas.sprite(s_open_item, room.centre(),
                  {.angle = expanded ? 180.0 : 0.0, .tint = runtime::rgb(215, 215, 215)});
}

void drawTrash(Canvas& canvas, const Rect& row) {
    canvas.spriteStretched(s_trash, trashIcon(row), runtime::rgb(214, 69, 65));
}

void drawSoftTint(Canvas& canvas, const Rect& row) {
    constexpr int firstInset = 3;
    constexpr int lastInset = 24;
    constexpr double layerAlpha = 0.01;
    // The 22 nested layers add up towards the middle: the outermost ring has an alpha of 0.01, the
    // centre about 0.2, which gives the tint a soft edge.
    for (int inset = firstInset; inset <= lastInset; ++inset)
        canvas.rectangle(row.grown(-inset), {app::bckColor, layerAlpha});
}

}  // namespace catalogue
