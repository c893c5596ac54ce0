// How a mode picker is drawn.
#pragma once

#include "app/text/fitted_name.h"
#include "catalogue/picker/modes.h"
#include "runtime/draw/canvas.h"

namespace catalogue {

constexpr double titleBandHeight = 150;

/// Dims the menu, and draws the empty panel with the song's name and the game's picture.
void drawPickerPanel(runtime::Canvas& canvas, const runtime::Rect& panel, const app::ShownName& songName,
                     app::FittedNameCache& fitted, const runtime::Sprite& icon);
/// Along the band's top.
void drawBandSeparator(runtime::Canvas& canvas, const runtime::Rect& band);
/// The mode's button, with its lock or its tick, and the explanation under it.
void drawMode(runtime::Canvas& canvas, const runtime::Rect& band, const Mode& mode, bool pressed);
void drawInternetPlea(runtime::Canvas& canvas, const runtime::Rect& panel);

}  // namespace catalogue
