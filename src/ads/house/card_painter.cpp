#include "ads/house/card_painter.h"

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

/// The tag that tells an ad from the game.
void drawAdLabel(Canvas& canvas, const Rect& box) {
    canvas.roundedRectangle(box, box.height / 4, {labelYellow});
    app::drawSet(canvas, app::fn_bold_120, runtime::colour::black, HAlign::centre, runtime::VAlign::middle);
    write(canvas, box.centre(), {"ad_label", app::fn_bold_120, box.height / 120, box.width * 0.86});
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
    drawAdLabel(canvas, Rect::around(at(face.width - 38, -19), {52, 24}));

    app::drawSet(canvas, app::fn_bold_120, white, mirrored ? HAlign::right : HAlign::left,
                 runtime::VAlign::middle);
    const double room = face.width - textStart;
    write(canvas, at(textStart, -17), {card.titleKey, app::fn_bold_120, 0.38, room - labelRoom});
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
    drawAdLabel(canvas, {margin, 68, 104, 48});

    app::drawSet(canvas, app::fn_bold_120, white, HAlign::centre, runtime::VAlign::middle, arrived);
    write(canvas, words, {card.titleKey, app::fn_bold_120, 1, width});
    write(canvas, words + Point{0, 105}, {card.lineKey, app::fn_regular_120, 0.52, width});
}

}  // namespace ads
