#include "runtime/draw/text_layout.h"

#include <algorithm>

#include "runtime/draw/library.h"
#include "runtime/engine.h"
#include "runtime/utf8.h"

namespace runtime {
namespace {

/// The share of an extent that lies before the drawing point: none, half or all.
double shareBefore(auto alignment) {
    return static_cast<int>(alignment) / 2.0;
}

}  // namespace

TextLayout::TextLayout(const Font& font, std::string_view text, Wrap wrap)
    : face(library().typeface(font.file)),
      fontSize(font.size),
      lineSpacing(wrap.lineSpacing > 0 ? wrap.lineSpacing : face.lineHeight() * font.size) {
    if (text.empty()) return;

    const std::u32string characters = toCodePoints(text);
    for (size_t start = 0; start <= characters.size();) {
        const size_t end = std::min(characters.find(U'\n', start), characters.size());
        addParagraph(std::u32string_view(characters).substr(start, end - start), wrap.width);
        start = end + 1;
    }
    size.width = std::ranges::max(lines, {}, &Line::width).width;
    size.height = static_cast<double>(lines.size() - 1) * lineSpacing + face.lineHeight() * fontSize;
}

// A word that is wider than the limit gets a line of its own, and sticks out.
void TextLayout::addParagraph(std::u32string_view paragraph, double wrapWidth) {
    size_t lineBegin = 0;
    size_t lastBlank = 0;
    double width = 0;
    double widthBeforeBlank = 0;
    for (size_t i = 0; i < paragraph.size(); ++i) {
        const bool isBlank = paragraph[i] == U' ';
        if (isBlank) {
            lastBlank = i;
            widthBeforeBlank = width;
        }
        width += face.advance(paragraph[i]) * fontSize;
        if (isBlank || wrapWidth <= 0 || width <= wrapWidth || lastBlank <= lineBegin) continue;

        lines.push_back(
            {std::u32string(paragraph.substr(lineBegin, lastBlank - lineBegin)), widthBeforeBlank});
        width -= widthBeforeBlank + face.advance(U' ') * fontSize;
        lineBegin = lastBlank + 1;
    }
    lines.push_back({std::u32string(paragraph.substr(lineBegin)), width});
}

Rect TextLayout::box(const Pen& pen) const {
    return Rect::ofSize(size).moved(
        {-size.width * shareBefore(pen.halign), -size.height * shareBefore(pen.valign)});
}

Rect TextLayout::shownBox(const TextCommand& command) const {
    const Rect own = box(command.pen);
    const Point corners[] = {placed(own.topLeft(), command), placed({own.right(), own.y}, command),
                             placed({own.x, own.bottom()}, command),
                             placed({own.right(), own.bottom()}, command)};
    return bounds(corners);
}

Point TextLayout::lineStart(size_t line, const Pen& pen) const {
    return {-lines[line].width * shareBefore(pen.halign),
            box(pen).y + static_cast<double>(line) * lineSpacing + face.ascender() * fontSize};
}

Rect inkBox(const TextCommand& command) {
    const TextLayout layout(command.pen.font, command.text, command.options.wrap);
    std::vector<Point> corners;
    for (size_t line = 0; line < layout.lines.size(); ++line) {
        Point pen = layout.lineStart(line, command.pen);
        for (const char32_t character : layout.lines[line].characters) {
            const Rect ink = layout.face.ink(character);
            if (ink.width > 0 && ink.height > 0) {
                const Rect box{pen.x + ink.x * layout.fontSize, pen.y + ink.y * layout.fontSize,
                               ink.width * layout.fontSize, ink.height * layout.fontSize};
                for (const Point corner : {box.topLeft(), Point{box.right(), box.y},
                                           Point{box.x, box.bottom()}, Point{box.right(), box.bottom()}})
                    corners.push_back(placed(corner, command));
            }
            pen.x += layout.face.advance(character) * layout.fontSize;
        }
    }
    if (corners.empty()) return {};
    return bounds(corners);
}

Point placed(Point inLayout, const TextCommand& command) {
    const Scale scale = command.options.scale;
    return command.at + turned({inLayout.x * scale.x, inLayout.y * scale.y}, command.options.angle);
}

}  // namespace runtime
