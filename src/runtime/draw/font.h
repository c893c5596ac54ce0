// Fonts, and the measures of texts. A text is drawn left to right as it is stored: nothing here
// reorders or shapes it.
#pragma once

#include <string_view>

#include "runtime/geometry.h"

namespace runtime {

enum class HAlign { left, centre, right };
enum class VAlign { top, middle, bottom };

/// Both measures apply before any scaling.
struct Wrap {
    double width = 0;        ///< lines break at blanks to fit it; 0: only at line breaks
    double lineSpacing = 0;  ///< from one line to the next; 0: the font's own
};

/// A font is a constant: `constexpr Font title{"fonts/bold.ttf", 120}`. It is loaded on first use,
/// and is sharp at any scale.
struct Font {
    std::string_view file;  ///< among the included files
    double size = 0;        ///< units to the em

    /// At scale 1: the widest line's advance, and the height of all lines. An empty text has no size.
    Size measure(std::string_view text, Wrap wrap = {}) const;
    double width(std::string_view text) const { return measure(text).width; }
    /// From the font's ascender to its descender; the baseline lies the ascender below a line's top.
    double lineHeight() const;
    bool hasGlyph(char32_t codePoint) const;
};

}  // namespace runtime
