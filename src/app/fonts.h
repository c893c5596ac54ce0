// The fonts of the game's texts.
#pragma once

#include "runtime/draw/font.h"

namespace app {

constexpr runtime::Font fn_regular_120{"fonts/regular.ttf", 80};
constexpr runtime::Font fn_bold_120{"fonts/bold.ttf", 80};
/// The splash, the song's title, and the questions of the paused game.
constexpr runtime::Font titleFont{"fonts/bold.ttf", 92};
/// Praise, points and the labels of the game's controls.
constexpr runtime::Font displayFont{"fonts/bold.ttf", 72};
/// Note names. It draws "½" as a sharp, "¾" as a flat and "¼" as a natural.
constexpr runtime::Font arialSharp{"my_external_fonts/arialSharpBold.ttf", 80};

}  // namespace app
