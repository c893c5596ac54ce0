/*
 * Breaks a text into lines, measures them and works out where each character goes. The constructor
 * filters the characters, splits them at line breaks and wraps each paragraph; the other methods
 * read the finished lines. Positions are relative to the drawing point, with y downward and at
 * scale 1, until `placed` applies a command's scale, angle and place. Alignment comes in only with
 * the pen, so one layout serves any alignment.
 */
#include "runtime/draw/text_layout.h"

#include <algorithm>

#include "runtime/draw/invisible.h"
#include "runtime/draw/library.h"
#include "runtime/engine.h"
#include "runtime/utf8.h"

namespace runtime {
namespace {

/// The share of an extent that lies before the drawing point: none, half or all.
double shareBefore(auto alignment) {
    // Relies on the enumerators' order: left or top gives 0, the middle one 0.5, right or bottom
    // 1.
    return static_cast<int>(alignment) / 2.0;
}

}  // namespace

std::u32string TextLayout::drawnCharacters(std::u32string_view text) const {
    std::u32string drawn;
    drawn.reserve(text.size());
    std::u32string marks;  // on the last letter
    for (const char32_t character : text) {
        // Skipped before the marks are looked at, so an invisible character between a letter and
        // its mark does not part them.
        if (drawsNothing(character)) continue;
        // A mark with nothing before it counts as a letter, having none to sit on.
        if (!face.isMark(character) || drawn.empty()) {
            marks.clear();
        } else if (marks.size() == mostMarksOnALetter || marks.find(character) != marks.npos) {
            continue;
        } else {
            marks += character;
        }
        drawn += character == U'\t' ? U' ' : character;
    }
    return drawn;
}

// The line spacing is worked out from the face, so the face must be initialised before it.
TextLayout::TextLayout(const Font& font, std::string_view text, Wrap wrap)
    : face(library().typeface(font.file)),
      fontSize(font.size),
      lineSpacing(wrap.lineSpacing > 0 ? wrap.lineSpacing : face.lineHeight() * font.size) {
    if (text.empty()) return;

    const std::u32string characters = drawnCharacters(toCodePoints(text));
    // The bound is inclusive, so there is at least one line even when no character is left, as the
    // maximum below requires. It also gives a closing line break an empty line after it: "a\n"
    // makes two lines.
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
        // A blank does not cause a break itself, so blanks may hang over the limit. Without a
        // blank after the line's beginning there is nowhere to break, and the word runs on.
        if (isBlank || wrapWidth <= 0 || width <= wrapWidth || lastBlank <= lineBegin) continue;

        lines.push_back(
            {std::u32string(paragraph.substr(lineBegin, lastBlank - lineBegin)), widthBeforeBlank});
        // The blank at the break belongs to neither line. With every advance 10 and a limit of 50,
        // "aaa bbb" reaches 60 at the second-to-last b... the line "aaa" is stored with 30, and 60
        // - 40 leaves 20 for the two letters already on the next line.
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
    // All four corners are needed, since a turn can make any of them the outermost.
    const Point corners[] = {placed(own.topLeft(), command), placed({own.right(), own.y}, command),
                             placed({own.x, own.bottom()}, command),
                             placed({own.right(), own.bottom()}, command)};
    return bounds(corners);
}

Point TextLayout::lineStart(size_t line, const Pen& pen) const {
    // Each line is aligned by its own width, but vertically the block is aligned as a whole.
    return {-lines[line].width * shareBefore(pen.halign),
            box(pen).y + static_cast<double>(line) * lineSpacing + face.ascender() * fontSize};
}

std::vector<TextLayout::Placed> TextLayout::placedLine(size_t line, const Pen& pen) const {
    std::vector<Placed> placed;
    Point at = lineStart(line, pen);
    size_t letter = 0;
    // The ink of the marks on the letter so far, each pushed clear of those before it on its side.
    std::vector<Rect> marks;
    for (const char32_t character : lines[line].characters) {
        // The first character of a line is placed as a letter even if it is a mark, so `letter`
        // refers to a valid entry afterwards.
        if (placed.empty() || !face.isMark(character)) {
            letter = placed.size();
            marks.clear();
            placed.push_back({character, at});
            at.x += face.advance(character) * fontSize;
            continue;
        }
        const Placed& base = placed[letter];
        Point markPen = base.pen + face.markStep(base.character, character) * fontSize;
        const Rect letterInk = inkOf(base.character, base.pen);
        Rect ink = inkOf(character, markPen);
        // Compares the middles of the two inks; y grows downward, so the smaller one is higher.
        const bool above = ink.y + ink.height / 2 < letterInk.y + letterInk.height / 2;
        for (const Rect& earlier : marks) {
            if (!ink.overlaps(earlier)) continue;
            // Moves the mark just past the earlier one, then 0.04 em further. At size 100, a mark
            // above reaching from -75 to -55 over one from -80 to -60 is pushed by -25 and -4, and
            // ends at -84.
            const double push = above ? earlier.y - ink.bottom() : earlier.bottom() - ink.y;
            const double gap = (above ? -0.04 : 0.04) * fontSize;
            markPen.y += push + gap;
            ink = ink.moved({0, push + gap});
        }
        marks.push_back(ink);
        placed.push_back({character, markPen});
    }
    return placed;
}

Rect TextLayout::inkOf(char32_t character, Point pen) const {
    const Rect ink = face.ink(character);
    return {pen.x + ink.x * fontSize, pen.y + ink.y * fontSize, ink.width * fontSize, ink.height * fontSize};
}

Rect inkBox(const TextCommand& command) {
    const TextLayout layout(command.pen.font, command.text, command.options.wrap);
    std::vector<Point> corners;
    for (size_t line = 0; line < layout.lines.size(); ++line) {
        for (const auto& [character, pen] : layout.placedLine(line, command.pen)) {
            const Rect box = layout.inkOf(character, pen);
            // Blanks have no ink, and their places would stretch the box.
            if (box.width <= 0 || box.height <= 0) continue;
            for (const Point corner : {box.topLeft(), Point{box.right(), box.y}, Point{box.x, box.bottom()},
                                       Point{box.right(), box.bottom()}})
                corners.push_back(placed(corner, command));
        }
    }
    if (corners.empty()) return {};
    return bounds(corners);
}

Point placed(Point inLayout, const TextCommand& command) {
    const Scale scale = command.options.scale;
    // Scaling comes before turning, so a text is stretched along its own baseline and not along
    // the screen's axes.
    return command.at + turned({inLayout.x * scale.x, inLayout.y * scale.y}, command.options.angle);
}

}  // namespace runtime
