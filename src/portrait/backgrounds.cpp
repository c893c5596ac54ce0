/*
 * Picks the sprite that lies behind the tiles for a skin number.
 */
#include "portrait/backgrounds.h"

#include <algorithm>

namespace portrait {

runtime::Sprite get_backgroud_tiles(int skin) {
    // Skin 0 yields just the first of its two cross-faded pictures.
    constexpr std::array<runtime::Sprite, skins> pictures{crossFaded[0],
                                                          runtime::Sprite{"bck_tiles_2"},
                                                          runtime::Sprite{"bck_tiles_3"},
                                                          runtime::Sprite{"bck_tiles_4"},
                                                          runtime::Sprite{"bck_tiles_5"},
                                                          runtime::Sprite{"bck_tiles_6"}};
    // Numbers out of range are clamped, so -1 gives the first picture and 9 the sixth.
    return pictures.at(std::clamp(skin, 0, skins - 1));
}

}  // namespace portrait
