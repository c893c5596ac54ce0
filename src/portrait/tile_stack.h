// Builds the tiles from the song's sections, stacked without gaps above the first, and lays them into
// their lanes.
#pragma once

#include <functional>

#include "portrait/tile.h"

namespace portrait {

/// The height of the tile picture at scale 1. A last tile taller than 1000 units is cut to this many
/// pictures' height, which is 1000 units.
constexpr double tilePictureHeight = 128;
constexpr double lastTileScale = 7.8125;
/// A song of at most this many tiles is played twice.
constexpr int shortSongTiles = 130;

struct StackPlan {
    double blockLength = 1;  ///< room units a fileTick
    double firstBottom = 0;  ///< the first tile's bottom edge, which is also the start line
};

struct TileStack {
    Tiles tiles;
    bool playedTwice = false;
};

/// One tile a section, and the whole run again when the song is short.
TileStack SectionSearch(const song::Sections& sections, const StackPlan& plan);

/// Gives every tile a lane other than its neighbour's, and its width. `draw(n)` picks from 0 to n - 1.
void shiftX_all_ob(Tiles& tiles, int lanes, double screenWidth, const std::function<int(int)>& draw);

}  // namespace portrait
