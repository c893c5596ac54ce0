/*
 * Both functions only choose the outline's settings and leave the drawing to the shared outline
 * functions.
 */
#include "app/dormant/outlined.h"

namespace app {

void drawOutline_alpha(runtime::Canvas& canvas, runtime::Point at, std::string_view text,
                       runtime::Colour colour, runtime::Colour outline, double scale, double alpha) {
    drawOutline(canvas, at, text, runtime::Paint{colour, alpha}, {outline, 1, Outline::Pattern::cross},
                scale);
    // The pen's colour is set to the text's colour and stays so for whatever is drawn next.
    canvas.pen.colour = colour;
}

void drawOutline_in_out_emph(runtime::Canvas& canvas, runtime::Point at, std::string_view text, double scale,
                             double distance) {
    drawTextOutline(canvas, at, text, {runtime::colour::orange, distance, Outline::Pattern::circle},
                    {.scale = scale});
}

}  // namespace app
