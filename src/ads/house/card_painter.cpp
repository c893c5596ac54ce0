#include "ads/house/card_painter.h"

#include <algorithm>
#include <cmath>

#include "app/fonts.h"
#include "app/global.h"
#include "app/helpers.h"
#include "app/text/right_to_left.h"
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

/// The words of a banner: its title, then its line, each on one row or broken onto two, at one share of
/// their own sizes, so that the title stays the larger. Where the banner is narrow the icon gives them its
/// room.
struct BannerRow {
    std::string text;
    bool isTitle;
    double scale;
    double y;  ///< the row's middle
};

struct BannerWords {
    bool withIcon = true;
    std::vector<BannerRow> rows;
};

constexpr double titleSize = 0.38;
constexpr double lineSize = 0.29;
/// Below this share of their own sizes the words are hard to read.
constexpr double readableShare = 0.85;
constexpr double iconAlong = 46;
constexpr double textAfterIcon = 92;
constexpr double textAtEdge = 16;
constexpr double sideMargin = 16;
/// The tag's room on the title's first row, as an English tag takes it, and its middle below the top.
constexpr double labelRoom = 76;
constexpr double labelDown = 22;
/// From one row's middle to the next, at the words' own sizes.
constexpr double titlePitch = 36;
constexpr double linePitch = 28;

/// The text on one row, or on two broken at the blank that leaves the longer row shortest. Right-to-left
/// text comes in drawing order, so its beginning, which goes on the upper row, is its right part.
std::vector<std::string> rowsOf(const runtime::Font& font, const std::string& text, int count) {
    if (count == 1) return {text};
    std::size_t best = std::string::npos;
    double shortest = font.width(text);
    for (std::size_t blank = text.find(' '); blank != std::string::npos; blank = text.find(' ', blank + 1)) {
        const double longer = std::max(font.width(text.substr(0, blank)), font.width(text.substr(blank + 1)));
        if (longer < shortest) {
            shortest = longer;
            best = blank;
        }
    }
    if (best == std::string::npos) return {text};
    std::vector<std::string> rows{text.substr(0, best), text.substr(best + 1)};
    if (app::hasRightToLeft(text)) std::swap(rows[0], rows[1]);
    return rows;
}

/// Lays the words out with or without the icon and on so many rows each, at the largest share that fits.
BannerWords tryLayout(const Rect& face, const std::string& title, const std::string& line, double widerLabel,
                      bool withIcon, int titleRows, int lineRows) {
    const double room = face.width - (withIcon ? textAfterIcon : textAtEdge);
    BannerWords words{.withIcon = withIcon};
    double share = 1;
    const auto add = [&](const runtime::Font& font, const std::string& text, int count, bool isTitle) {
        const double size = isTitle ? titleSize : lineSize;
        for (const std::string& row : rowsOf(font, text, count)) {
            const bool first = words.rows.empty();
            const double rowRoom = first ? room - labelRoom - widerLabel : room - sideMargin;
            const double width = size * font.width(row);
            if (width > 0) share = std::min(share, rowRoom / width);
            words.rows.push_back({row, isTitle, size, 0});
        }
    };
    add(app::fn_bold_120, title, titleRows, true);
    add(app::fn_regular_120, line, lineRows, false);

    // Row middles, from the first: a title row's pitch follows a title row, a line row's another line row.
    std::vector<double> middles{0};
    for (std::size_t i = 1; i < words.rows.size(); ++i)
        middles.push_back(middles.back() +
                          (words.rows[i].isTitle || words.rows[i - 1].isTitle ? titlePitch : linePitch));
    const double lineHeight = app::fn_regular_120.lineHeight();
    const double above = words.rows.front().scale * lineHeight / 2;
    const double below = words.rows.back().scale * lineHeight / 2;
    const double height = above + middles.back() + below;
    share = std::min(share, (face.height - 2 * sideMargin / 4) / height);

    // Centred a little below the face's middle, as the usual two rows always were.
    const double top = face.centre().y + 1 - share * middles.back() / 2;
    for (std::size_t i = 0; i < words.rows.size(); ++i) {
        words.rows[i].scale *= share;
        words.rows[i].y = top + share * middles[i];
    }
    return words;
}

double shareOf(const BannerWords& words) {
    return words.rows.front().scale / (words.rows.front().isTitle ? titleSize : lineSize);
}

BannerWords layOutWords(const Rect& face, const std::string& title, const std::string& line,
                        double widerLabel) {
    struct Shape {
        bool withIcon;
        int titleRows;
        int lineRows;
    };
    BannerWords best;
    double bestShare = -1;
    for (const Shape shape : {Shape{true, 1, 1}, Shape{false, 1, 1}, Shape{true, 1, 2}, Shape{false, 1, 2},
                              Shape{true, 2, 1}, Shape{false, 2, 1}, Shape{true, 2, 2}, Shape{false, 2, 2}}) {
        BannerWords words =
            tryLayout(face, title, line, widerLabel, shape.withIcon, shape.titleRows, shape.lineRows);
        const double share = shareOf(words);
        if (share >= readableShare) return words;
        if (share > bestShare) {
            bestShare = share;
            best = std::move(words);
        }
    }
    return best;
}

void drawBackdrop(Canvas& canvas, const Card& card, runtime::Size screen, Point haloCentre) {
    canvas.rectangle(Rect::ofSize(screen), Paint::vertical(card.light, card.dark));
    for (const double radius : {400, 520, 660}) canvas.circle(haloCentre, radius, {white, 0.05});
}

}  // namespace

void drawBanner(Canvas& canvas, const Card& card, const Rect& box) {
    constexpr double inset = 4;
    constexpr double labelWidth = 52;
    const Rect face = box.grown(-inset);
    const bool mirrored = app::semiticLanguage();
    const auto at = [&](double along, double y) {
        return Point{mirrored ? face.right() - along : face.x + along, y};
    };

    canvas.roundedRectangle(face, 16,
                            Paint::horizontal(card.light, runtime::mix(card.light, card.dark, 0.7)));
    canvas.roundedRectangle(face, 16, Paint::outline(white, 2, 0.3));
    const Rect label = drawAdLabel(
        canvas, Rect::around(at(face.width - 38, face.y + labelDown), {labelWidth, 24}), !mirrored);

    const std::string title = app::getTranslation(card.titleKey);
    const std::string line = app::getTranslation(card.lineKey);
    const BannerWords words = layOutWords(face, title, line, label.width - labelWidth);
    if (words.withIcon) {
        canvas.circle(at(iconAlong, face.centre().y), 31, {white, 0.18});
        canvas.sprite(card.icon, at(iconAlong, face.centre().y));
    }
    const double start = words.withIcon ? textAfterIcon : textAtEdge;
    for (const BannerRow& row : words.rows) {
        const runtime::Font font = row.isTitle ? app::fn_bold_120 : app::fn_regular_120;
        app::drawSet(canvas, font, white, mirrored ? HAlign::right : HAlign::left, runtime::VAlign::middle);
        canvas.text(at(start, row.y), row.text, {.scale = row.scale});
    }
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
