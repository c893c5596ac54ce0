/*
 * Measures texts at scale 1 and derives from that the scale at which they fit a rectangle.
 * drawLabel does so for the text as it comes; drawParagraph first seeks a scale at which the
 * wrapped text is low enough, then leaves the drawing to drawLabel.
 */
#include "catalogue/widgets/label.h"

#include <algorithm>

#include "app/global.h"
#include "app/helpers.h"
#include "app/text/pieces.h"
#include "app/text/right_to_left.h"

namespace catalogue {
namespace {

using runtime::HAlign;
using runtime::VAlign;

runtime::Point anchorIn(const runtime::Rect& room, const LabelStyle& style) {
    runtime::Point anchor = room.centre();
    if (style.halign != HAlign::centre) anchor.x = style.halign == HAlign::left ? room.x : room.right();
    if (style.valign != VAlign::middle) anchor.y = style.valign == VAlign::top ? room.y : room.bottom();
    return anchor;
}

std::string wrappedLine(const runtime::Font& font, std::string_view line, double width) {
    const bool fromTheRight = app::hasRightToLeft(line);
    std::vector<std::string_view> words = app::split(line, ' ');
    if (fromTheRight) std::ranges::reverse(words);

    std::string full;
    std::string current(words.front());
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string word(words[i]);
        // Words were reversed for right-to-left, so the line grows leftwards: "c b a" starts with
        // a, becomes "b a", and c moves to the next line if it does not fit. A single word wider
        // than the width stays whole.
        const std::string longer = fromTheRight ? word + ' ' + current : current + ' ' + word;
        const bool fits = font.width(longer) <= width;
        if (!fits) full += current + '\n';
        current = fits ? longer : word;
    }
    return full + current;
}

}  // namespace

HAlign readingSide() {
    return app::semiticLanguage() ? HAlign::right : HAlign::left;
}

double drawLabel(runtime::Canvas& canvas, const runtime::Rect& room, std::string_view text,
                 const LabelStyle& style) {
    const runtime::Size size = style.font.measure(text);
    // Also keeps the division below from dividing by zero.
    if (size.width <= 0) return 0;
    // A text of 1000 by 120 in a room of 300 by 60 with style scale 0.5 gets min(0.5, 0.3, 0.5) =
    // 0.3.
    const double scale = std::min({style.scale, room.width / size.width, room.height / size.height});
    app::drawSet(canvas, style.font, style.paint.colour, style.halign, style.valign);
    canvas.text(anchorIn(room, style), text, {.scale = scale, .paint = style.paint});
    return scale * size.width;
}

void drawParagraph(runtime::Canvas& canvas, const runtime::Rect& room, std::string_view text,
                   LabelStyle style) {
    constexpr double shrinkStep = 0.93;
    // Wrapping measures at scale 1, so the width is divided by the scale: 600 at scale 0.5 takes
    // lines of 1200. It is redone after each shrink, as more words then fit on a line.
    const auto lines = [&] { return wrapped(style.font, text, room.width / style.scale); };
    while (style.scale * style.font.measure(lines()).height > room.height) style.scale *= shrinkStep;
    drawLabel(canvas, room, lines(), style);
}

std::string wrapped(const runtime::Font& font, std::string_view text, double width) {
    return app::changeLines(text, [&](std::string_view line) { return wrappedLine(font, line, width); });
}

}  // namespace catalogue
