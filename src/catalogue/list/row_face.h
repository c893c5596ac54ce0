// The upper part of a song's row, which shows whether it is expanded or not: its texts and its small signs.
#pragma once

#include <string>

#include "app/text/fitted_name.h"
#include "runtime/draw/canvas.h"

namespace catalogue {

/// Ready to draw.
struct RowTexts {
    app::ShownName songName;
    std::string composerName;
    /// The title as it last fitted its room.
    mutable app::FittedNameCache fittedTitle;
};

runtime::Rect heartArea(const runtime::Rect& row);
runtime::Rect trashArea(const runtime::Rect& row);

void drawSeparator(runtime::Canvas& canvas, double y);
/// The tag follows the composer's name.
void drawRowTexts(runtime::Canvas& canvas, const runtime::Rect& row, const RowTexts& texts,
                  std::string_view tag);
/// For a row that only says why the list is empty.
void drawPlaceholderTexts(runtime::Canvas& canvas, const runtime::Rect& row, const RowTexts& texts);
void drawExpandArrow(runtime::Canvas& canvas, const runtime::Rect& row, bool expanded);
void drawTrash(runtime::Canvas& canvas, const runtime::Rect& row);
/// Marks the song that has just been imported.
void drawSoftTint(runtime::Canvas& canvas, const runtime::Rect& row);

}  // namespace catalogue
