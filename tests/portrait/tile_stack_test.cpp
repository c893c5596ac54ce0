// The tiles that a song's sections become, and their lanes.
#include <gtest/gtest.h>

#include "portrait/tile_stack.h"
#include "runtime/chance.h"

namespace portrait {
namespace {

using song::EventType;

// One note that starts the section and ends it, so the section lasts exactly the given ticks.
song::Section section(double ticks) {
    return {{{0, EventType::eventNoteOn, 1, 60, 80}, {ticks, EventType::eventNoteOff, 1, 60, 0}}, 0};
}

song::Sections sections(int count, double ticks = 100) {
    return song::Sections(count, section(ticks));
}

// 130 sections are the most that are doubled: they give 260 tiles, and tile 130 begins again at
// section 0. With 131 the song is played once.
TEST(TileStack, AShortSongIsPlayedTwice) {
    const TileStack twice = SectionSearch(sections(130), {.blockLength = 1, .firstBottom = 1000});
    ASSERT_EQ(twice.tiles.size(), 260u);
    EXPECT_TRUE(twice.playedTwice);
    EXPECT_EQ(twice.tiles[130].section, 0u);
    EXPECT_EQ(SectionSearch(sections(131), {}).tiles.size(), 131u);
}

TEST(TileStack, TilesStandOnEachOtherAndFireAlongTheirHeight) {
    song::Section chord = section(200);
    // The inserted note comes 100 ticks in, and the release keeps its delta of 200, so the chord
    // now lasts 300 ticks.
    chord.records.insert(chord.records.begin() + 1, {100, EventType::eventNoteOn, 1, 64, 80});
    const TileStack stack =
        SectionSearch({chord, section(0), section(300)}, {.blockLength = 2, .firstBottom = 1000.4});
    const Tiles& tiles = stack.tiles;
    // The first bottom, 1000.4, is rounded. At 2 per tick the chord is 600 high, so the next tile
    // stands at 400, and having no height itself it leaves 400 to the third.
    EXPECT_EQ(tiles[0].yOriginal, 1000);
    EXPECT_EQ(tiles[0].height, 600);
    EXPECT_EQ(tiles[1].yOriginal, 400);
    EXPECT_EQ(tiles[2].yOriginal, 400);
    EXPECT_EQ(tiles[0].next, 1);
    EXPECT_EQ(tiles.back().next, -1);
    // The events at 0, 100 and 300 ticks, times 2.
    EXPECT_EQ(tiles[0].triggerArray, (std::vector<double>{0, 200, 600}));
    EXPECT_EQ(tiles[1].triggerArray, (std::vector<double>{0, 0}));
}

// 131 sections keep the song from being doubled, so the last tile is the last section's.
TEST(TileStack, ATallLastTileIsCutTo1000) {
    EXPECT_EQ(SectionSearch(sections(131, 1200), {.blockLength = 1}).tiles.back().height, 1000);
    EXPECT_EQ(SectionSearch(sections(131, 1000), {.blockLength = 1}).tiles.back().height, 1000);
    EXPECT_EQ(SectionSearch(sections(131, 900), {.blockLength = 1}).tiles.back().height, 900);
}

TEST(Lanes, NeighboursNeverShareOne) {
    // The fixed seed makes every run draw the same lanes.
    runtime::Chance chance(7);
    for (const int lanes : {2, 5}) {
        Tiles tiles = SectionSearch(sections(200), {}).tiles;
        shiftX_all_ob(tiles, lanes, 1080, [&](int n) { return chance.integer(0, n - 1); });
        for (std::size_t i = 1; i < tiles.size(); ++i)
            ASSERT_NE(tiles[i].column, tiles[i - 1].column) << lanes;
        EXPECT_EQ(tiles[0].width, 1080.0 / lanes);
        EXPECT_EQ(tiles[3].x, tiles[3].column * 1080.0 / lanes);
    }
}

TEST(Lanes, AFirstTileWithoutLengthLiesOverTheSecond) {
    Tiles tiles = SectionSearch({section(0), section(100), section(100)}, {.blockLength = 3}).tiles;
    // The picks differ from call to call, so equal boxes cannot come from drawing the same lane by
    // luck.
    int next = 0;
    shiftX_all_ob(tiles, 5, 1080, [&](int) { return next++ % 5; });
    EXPECT_EQ(tiles[0].box(), tiles[1].box());
}

}  // namespace
}  // namespace portrait
