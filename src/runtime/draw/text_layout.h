// A text broken into lines and measured, at scale 1. What draws nothing is left out of it, and so are
// the marks on a letter beyond the few that it takes.
#pragma once

#include <string>
#include <vector>

#include "runtime/draw/draw_list.h"

namespace runtime {

class Typeface;

struct TextLayout {
    struct Line {
        std::u32string characters;
        double width = 0;
    };

    TextLayout(const Font& font, std::string_view text, Wrap wrap);

    /// The box of all lines, as seen from the drawing point.
    Rect box(const Pen& pen) const;
    /// The upright box around the text once the command has scaled, turned and placed it.
    Rect shownBox(const TextCommand& command) const;
    /// Where a line's baseline begins, as seen from the drawing point.
    Point lineStart(size_t line, const Pen& pen) const;

    struct Placed {
        char32_t character;
        Point pen;  ///< on the baseline, as seen from the drawing point
    };
    /// Where each character of a line is drawn. A mark sits on the letter before it, and a second
    /// mark on the same side of the letter clear of the first.
    std::vector<Placed> placedLine(size_t line, const Pen& pen) const;

    Typeface& face;
    double fontSize;
    double lineSpacing;
    std::vector<Line> lines;
    Size size;

    /// The box of a character's ink drawn from this pen place.
    Rect inkOf(char32_t character, Point pen) const;

    /// A letter is drawn with at most so many marks on it, each once; those after them are left out.
    static constexpr size_t mostMarksOnALetter = 4;

private:
    /// The characters that are drawn: without those that draw nothing, nor a mark again on its letter
    /// or beyond the most that a letter takes, and with a tab as a blank.
    std::u32string drawnCharacters(std::u32string_view text) const;
    void addParagraph(std::u32string_view paragraph, double wrapWidth);
};

/// Where a point of the layout comes to lie once the text is scaled, turned and placed.
Point placed(Point inLayout, const TextCommand& command);

/// The upright box around the ink of the text once the command has placed it: a font's line box
/// may reach far beyond its glyphs. Empty for a text without ink.
Rect inkBox(const TextCommand& command);

}  // namespace runtime
