// Outlined texts and sprites, which stay readable on any background. An outline is a ring of shifted
// copies behind the thing itself; its distance does not grow with the scale.
#pragma once

#include <string_view>

#include "runtime/draw/canvas.h"

namespace app {

struct Outline {
    enum class Pattern {
        cross,   ///< four copies, along the axes
        circle,  ///< eight, all at the distance
        square,  ///< eight, the diagonal ones in the corners of a square
    };

    runtime::Colour colour = runtime::colour::black;
    double distance = 1;
    Pattern pattern = Pattern::square;
};

/// Draws only the copies: in the pen's font, alignment and alpha, and laid out as the options say.
void drawTextOutline(runtime::Canvas& canvas, runtime::Point at, std::string_view text,
                     const Outline& outline, runtime::TextOptions options);

/// The text in its outline, at the pen's alpha. The pen keeps the text's colour. A scale that differs
/// between the axes makes up for a stretched camera.
void drawOutline(runtime::Canvas& canvas, runtime::Point at, std::string_view text, runtime::Colour colour,
                 const Outline& outline, runtime::Scale scale = {});

/// The same with a fill, such as a gradient, that has its own alpha. The pen keeps the outline's colour.
void drawOutline(runtime::Canvas& canvas, runtime::Point at, std::string_view text,
                 const runtime::Paint& fill, const Outline& outline, runtime::Scale scale = {});

/// The sprite over eight dark grey copies of itself.
void draw_sprite_outlined(runtime::Canvas& canvas, const runtime::Sprite& sprite, runtime::Point at,
                          double distance, const runtime::SpriteOptions& options = {});

/// The dark round plate of a button of the game's screens, lit from above, or grey while it is touched.
void drawButtonDisc(runtime::Canvas& canvas, runtime::Point centre, double radius, bool isTouched = false);
/// A white icon of the game's screens: outlined, or, a little smaller, on such a plate that fills its box
/// where a light ground such as the sheet's page lies behind it.
void draw_icon(runtime::Canvas& canvas, const runtime::Sprite& sprite, runtime::Point at, bool standsOnPage);

}  // namespace app
