/*
 * Lays the sections of a song out as a strip of tiles, each resting on the one before, and then
 * deals the tiles to lanes. SectionSearch must run first, since shiftX_all_ob works on its
 * finished list and may still change the first tile's height.
 */
#include "portrait/tile_stack.h"

#include <cmath>

namespace portrait {
namespace {

constexpr double tallestLastTile = 1000;

std::vector<double> triggersOf(const song::Section& section, double height) {
    std::vector<double> offsets;
    const double length = section.duration();
    double elapsed = 0;
    for (const song::SongEvent& record : section.records) {
        elapsed += record.eventDelta;
        // In a section of length 40 on a tile 400 tall, a record at 10 fires at offset 100. A
        // section without length would divide by zero, so its records sit at 0.
        offsets.push_back(length > 0 ? elapsed / length * height : 0);
    }
    return offsets;
}

ob SectionInstantiate(int index, std::size_t sectionIndex, const song::Section& section,
                      const StackPlan& plan, const ob* previous) {
    ob tile;
    tile.myID = index;
    tile.section = sectionIndex;
    tile.myLength = section.duration();
    tile.myOriginalSpriteHeight = tile.height = plan.blockLength * tile.myLength;
    // Going up the screen lowers y. Only the first edge is rounded; a tile 300 tall at 1200 puts
    // the next at 900, with no gap.
    tile.yOriginal = previous ? previous->yOriginal - previous->height : std::round(plan.firstBottom);
    tile.y = tile.yOriginal;
    tile.triggerArray = triggersOf(section, tile.height);
    return tile;
}

}  // namespace

TileStack SectionSearch(const song::Sections& sections, const StackPlan& plan) {
    TileStack stack;
    stack.playedTwice = static_cast<int>(sections.size()) <= shortSongTiles;
    const int passes = stack.playedTwice ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t s = 0; s < sections.size(); ++s) {
            const int index = static_cast<int>(stack.tiles.size());
            const ob* previous = stack.tiles.empty() ? nullptr : &stack.tiles.back();
            // The tile is complete before push_back can move the vector's storage and leave
            // previous dangling.
            stack.tiles.push_back(SectionInstantiate(index, s, sections[s], plan, previous));
            if (index > 0) stack.tiles[index - 1].next = index;
        }
    }
    // Cutting comes after the triggers are set, so they keep the spacing of the full height.
    if (!stack.tiles.empty() && stack.tiles.back().height > tallestLastTile)
        stack.tiles.back().height = lastTileScale * tilePictureHeight;
    return stack;
}

void shiftX_all_ob(Tiles& tiles, int lanes, double screenWidth, const std::function<int(int)>& draw) {
    const double width = screenWidth / lanes;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        ob& tile = tiles[i];
        // Neighbours never share a column. With one lane the redraw would not end, hence the test;
        // draw must be able to return different columns.
        int column = draw(lanes);
        while (i > 0 && lanes > 1 && column == tiles[i - 1].column) column = draw(lanes);
        tile.column = column;
        tile.x = column * width;
        tile.width = width;
    }
    // A first tile that takes no time lies over the second, and one tap hits both.
    if (tiles.size() > 1 && tiles[0].myLength == 0) {
        tiles[0].x = tiles[1].x;
        tiles[0].column = tiles[1].column;
        tiles[0].height = tiles[1].height;
    }
    // A song that takes no time at all still needs a tile to tap; it is square.
    if (!tiles.empty() && tiles[0].height <= 0) tiles[0].height = width;
}

}  // namespace portrait
