// The pictures behind the tiles.
#pragma once

#include <array>

#include "runtime/draw/sprite.h"

namespace portrait {

constexpr int skins = 6;

/// The two that the first skin fades between.
constexpr std::array<runtime::Sprite, 2> crossFaded{runtime::Sprite{"bck_tiles_0"},
                                                    runtime::Sprite{"bck_tiles_1"}};

/// The picture of a skin, 0 to 5.
runtime::Sprite get_backgroud_tiles(int skin);

}  // namespace portrait
