#include "ads/house/card_painter.h"

#include <algorithm>
#include <cmath>

#include "app/fonts.h"
#include "app/global.h"
#include "app/helpers.h"
#include "app/text/translation.h"

namespace ads {
namespace {

using runtime::Canvas;
using runtime::HAlign;
using runtime::Paint;
using runtime::Point;
using runtime::Rect;
using runtime::colour::white;

constexpr runtime::Colour labelYellow = runtime::rgb(255, 210, 74);

/// A text on one line, made smaller where a language needs more than the width.
struct Line {
    std::string_view key;
    runtime::Font font;
    double scale;
    double width;
};

void write(Canvas& canvas, Point at, const Line& line) {
    const std::string text = app::getTranslation(line.key);
    canvas.pen.font = line.font;
    canvas.text(at, text, {.scale = app::limit_text_size(line.font, line.scale, text, line.width)});
}

/// The tag that tells an ad from the game. `box` suits a word of two or three letters; a longer word
/// widens it, up to three times, away from the edge it keeps to (its right edge when `keepsRight`), so
/// that the word stays as tall as the English one.
Rect drawAdLabel(Canvas& canvas, Rect box, bool keepsRight) {
    constexpr double room = 0.86;
    constexpr double widest = 3;
    const std::string text = app::getTranslation("ad_label");
    const double scale = box.height / 120;
    const double width =
        std::clamp(scale * app::fn_bold_120.width(text) / room, box.width, widest * box.width);
    if (keepsRight) box.x = box.right() - width;
    box.width = width;

    canvas.roundedRectangle(box, box.height / 4, {labelYellow});
    app::drawSet(canvas, app::fn_bold_120, runtime::colour::black, HAlign::centre, runtime::VAlign::middle);
    canvas.text(box.centre(), text,
                {.scale = app::limit_text_size(app::fn_bold_120, scale, text, box.width * room)});
    return box;
}

void drawBackdrop(Canvas& canvas, const Card& card, runtime::Size screen, Point haloCentre) {
    canvas.rectangle(Rect::ofSize(screen), Paint::vertical(card.light, card.dark));
    for (const double radius : {400, 520, 660}) canvas.circle(haloCentre, radius, {white, 0.05});
}

}  // namespace

void drawBanner(Canvas& canvas, const Card& card, const Rect& box) {
    constexpr double inset = 4;
    constexpr double textStart = 92;
    constexpr double labelRoom = 76;
    constexpr double labelWidth = 52;
    const Rect face = box.grown(-inset);
    const bool mirrored = app::semiticLanguage();
    const auto at = [&](double along, double down) {
        return Point{mirrored ? face.right() - along : face.x + along, face.centre().y + down};
    };

    canvas.roundedRectangle(face, 16,
                            Paint::horizontal(card.light, runtime::mix(card.light, card.dark, 0.7)));
    canvas.roundedRectangle(face, 16, Paint::outline(white, 2, 0.3));
    canvas.circle(at(46, 0), 31, {white, 0.18});
    canvas.sprite(card.icon, at(46, 0));
    const Rect label =
        drawAdLabel(canvas, Rect::around(at(face.width - 38, -19), {labelWidth, 24}), !mirrored);

    app::drawSet(canvas, app::fn_bold_120, white, mirrored ? HAlign::right : HAlign::left,
                 runtime::VAlign::middle);
    const double room = face.width - textStart;
    write(canvas, at(textStart, -17),
          {card.titleKey, app::fn_bold_120, 0.38, room - labelRoom - (label.width - labelWidth)});
    write(canvas, at(textStart, 19), {card.lineKey, app::fn_regular_120, 0.29, room - 16});
}

void drawPoster(Canvas& canvas, const Card& card, runtime::Size screen, double seconds) {
    constexpr double arrivalSeconds = 0.35;
    constexpr double floatHeight = 10;
    constexpr double margin = 60;
    const bool upright = screen.height > screen.width;
    const Point middle = Rect::ofSize(screen).centre();
    const Point picture = middle + (upright ? Point{0, -200} : Point{-screen.width / 4, 0});
    const Point words = middle + (upright ? Point{0, 330} : Point{screen.width / 4 - margin, -50});
    const double width = (upright ? screen.width : screen.width / 2) - 2 * margin;
    const double arrived = std::min(seconds / arrivalSeconds, 1.0);

    drawBackdrop(canvas, card, screen, picture);
    canvas.sprite(card.picture, picture + Point{0, floatHeight * std::sin(2 * seconds)},
                  {.scale = 0.94 + 0.06 * arrived, .alpha = arrived});
    drawAdLabel(canvas, {margin, 68, 104, 48}, false);

    app::drawSet(canvas, app::fn_bold_120, white, HAlign::centre, runtime::VAlign::middle, arrived);
    write(canvas, words, {card.titleKey, app::fn_bold_120, 1, width});
    write(canvas, words + Point{0, 105}, {card.lineKey, app::fn_regular_120, 0.52, width});
}

}  // namespace ads
