/*
 * Walks the tiles once in order, giving each its channel's palette colour and its bunch's random
 * one, which is drawn at the bunch's first tile and carried on to the rest; a bunch's tiles must
 * therefore stand together, first one first.
 */
#include "game/strip/tile_colours.h"

#include "app/global.h"
#include "runtime/engine.h"
#include "song/selection.h"

namespace game {
namespace {

constexpr int ornamentChannel = 3;

int paletteSlot(int channel, bool imported) {
    if (imported) return song::global.playable.channels_available_reverse[channel];
    if (channel == ornamentChannel) return 0;
    return channel == 1 ? 1 : 2;
}

runtime::Colour set_random_color_for_chord() {
    constexpr int lightEnough = 300;
    const auto component = [] { return runtime::chance().integer(0, 255); };
    for (;;) {
        const int red = component();
        const int green = component();
        const int blue = component();
        // Too dark a draw is thrown away whole: 100, 100, 100 sums to 300 and is drawn again,
        // while 101, 100, 100 passes.
        if (red + green + blue > lightEnough) return runtime::rgb(red, green, blue);
    }
}

}  // namespace

void colourTiles(std::span<Tile> tiles) {
    const bool imported = song::isImported();
    runtime::Colour chordColour = 0;
    for (Tile& tile : tiles) {
        if (tile.myID == tile.id_of_first_in_bunch) chordColour = set_random_color_for_chord();
        tile.color_for_chord = chordColour;
        tile.blend_of_tile = app::global.color_channel[paletteSlot(tile.channel_of_tile, imported)];
        tile.articulation_chan3 = !imported && tile.channel_of_tile == ornamentChannel;
    }
}

}  // namespace game
