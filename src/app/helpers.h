// Small helpers that most screens use.
#pragma once

#include <algorithm>
#include <string_view>

#include "runtime/draw/canvas.h"

namespace app {

/// Both bounds are included.
constexpr bool between(double value, double low, double high) {
    return low <= value && value <= high;
}

/// Both bounds are excluded.
constexpr bool between_vals(double value, double low, double high) {
    return low < value && value < high;
}

/// Sets the whole state in which texts are written.
inline void drawSet(runtime::Canvas& canvas, const runtime::Font& font, runtime::Colour colour,
                    runtime::HAlign halign, runtime::VAlign valign, double alpha = 1) {
    canvas.pen = {font, colour, halign, valign, alpha};
}

/// The largest scale, up to the given one, at which the text fits the width.
inline double limit_text_size(const runtime::Font& font, double scale, std::string_view text, double width) {
    const double needed = font.width(text);
    return needed > 0 ? std::min(scale, width / needed) : scale;
}

}  // namespace app
