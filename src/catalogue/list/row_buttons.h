// The three buttons of an expanded row, one for each kind of game.
#pragma once

#include <optional>

#include "runtime/draw/canvas.h"

namespace catalogue {

enum class RowButton { itemButtonTutorial, itemButtonTiles, itemButtonSheet };
using enum RowButton;

constexpr runtime::Sprite Watch{"Watch", {0.5, 0}};
constexpr runtime::Sprite sSheet_game{"sSheet_game", {0.5, 0}};
constexpr runtime::Sprite tiles_game{"tiles_game", {0.5, 0}};

/// On an upright screen the buttons' areas overlap, and the piano tutorial wins.
std::optional<RowButton> buttonAt(const runtime::Rect& row, runtime::Point point);

void drawRowButtons(runtime::Canvas& canvas, const runtime::Rect& row, std::optional<RowButton> pressed);

}  // namespace catalogue
