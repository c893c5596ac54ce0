// Turns a song's sections into a stack of tiles: a bunch for each section, as high as the section is long.
#pragma once

#include <bitset>
#include <vector>

#include "game/strip/tile.h"
#include "song/section.h"

namespace game {

struct TileRules {
    /// The channels whose notes become tiles.
    std::bitset<song::lastChannel + 1> played;
    double blockLength = 1;  ///< room units a fileTick
    double topScreen = 0;    ///< where the first tile's bottom stands
    /// A longer song ends there.
    int howManyToInstantiateNow = 10'000;
};

struct TileStack {
    std::vector<Tile> tiles;
    std::vector<Trigger> triggers;
};

/// Throws std::runtime_error for a song that gives no tile, or a note that has no key.
TileStack SectionSearch_ZUB(const song::Sections& sections, const TileRules& rules);

}  // namespace game
