// What the game's controls have in common: the finger that they follow, and their looks.
#pragma once

#include <string_view>

#include "runtime/draw/canvas.h"
#include "runtime/input.h"

namespace game {

constexpr double screenMiddle = 960;

/// The first finger, or one that does nothing while a message box owns the input.
const runtime::Finger& touch();

/// In the first pause stage the buttons along the top move aside for the options icon.
constexpr double roomForOptionsIcon = 100;

/// Draws the disc of a button along the top, and returns its centre.
runtime::Point drawRoundButton(runtime::Canvas& canvas, const runtime::Rect& area, bool isTouched = false);
/// The pale plate of a button or of a row in a list.
void drawPlate(runtime::Canvas& canvas, const runtime::Rect& box);
/// Marks the row that was just picked.
void drawPickedRow(runtime::Canvas& canvas, const runtime::Rect& box);

/// Writes with the pen as it is set: at the scale, or smaller where the text would be too wide.
void writeFitted(runtime::Canvas& canvas, runtime::Point at, std::string_view text, double scale,
                 double width);
/// Writes a line that tells what is chosen now, in the colours of all such lines.
void writeChoice(runtime::Canvas& canvas, runtime::Point at, std::string_view text, double scale);

/// A pick is shown for this long before it takes effect.
constexpr int pickFrames = 15;
/// The text of the lists and of their buttons.
constexpr double szText = 0.7;
double rowHeight();

}  // namespace game
