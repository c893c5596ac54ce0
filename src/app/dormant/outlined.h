// Two kinds of outlined text that no screen uses.
#pragma once

#include "app/outlined.h"

namespace app {

/// A thin outline at the pen's alpha, around a text that has an alpha of its own.
void drawOutline_alpha(runtime::Canvas& canvas, runtime::Point at, std::string_view text,
                       runtime::Colour colour, runtime::Colour outline, double scale, double alpha);

/// Only an orange outline, to set off a text that is drawn over it afterwards.
void drawOutline_in_out_emph(runtime::Canvas& canvas, runtime::Point at, std::string_view text, double scale,
                             double distance);

}  // namespace app
