// Texts that keep within their room, however long a translation is.
#pragma once

#include <string>
#include <string_view>

#include "app/fonts.h"
#include "runtime/draw/canvas.h"

namespace catalogue {

struct LabelStyle {
    runtime::Font font = app::fn_regular_120;
    double scale = 1;  ///< at most
    runtime::Paint paint;
    runtime::HAlign halign = runtime::HAlign::centre;
    runtime::VAlign valign = runtime::VAlign::middle;
};

/// The side at which lines of the current language begin.
runtime::HAlign readingSide();

/// Draws the text smaller when it would not fit, and returns the width that it has taken.
double drawLabel(runtime::Canvas& canvas, const runtime::Rect& room, std::string_view text,
                 const LabelStyle& style);
/// The same, but long lines are broken before the text is made smaller.
void drawParagraph(runtime::Canvas& canvas, const runtime::Rect& room, std::string_view text,
                   LabelStyle style);

/// Breaks lines at blanks to fit the width. A right-to-left line, which comes in drawing order, is taken
/// from its right end.
std::string wrapped(const runtime::Font& font, std::string_view text, double width);

}  // namespace catalogue
