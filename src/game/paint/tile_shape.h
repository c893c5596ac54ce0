// Where a tile stands over its key, and how large it is: a bar, or in the master level a round note head.
#pragma once

#include "game/strip/tile.h"
#include "keyboard/camera/game_camera.h"

namespace game {

constexpr double tileWidth = 18;

/// A bar's left edge.
double tileX(const Tile& tile);

runtime::Point noteHeadCentre(const Tile& tile);
/// In room units: round on the screen, and the smaller the more keys the camera shows.
runtime::Size noteHeadSize(const keyboard::cam_zub& camera);

}  // namespace game
