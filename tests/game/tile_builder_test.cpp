/*
 * Checks how SectionSearch_ZUB turns the sections of a song into a stack of tiles and one list of
 * triggers that the tiles share. Small sections are built by hand from note-on and note-off
 * events, run through the builder under given rules, and compared tile by tile. Times become
 * heights through blockLength, and each bunch lies above the one before it by that section's
 * height.
 */
#include "game/strip/tile_builder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace game {
namespace {

using song::EventType;
using testing::ElementsAre;

song::SongEvent on(double delta, int note, int channel = 1) {
    return {delta, EventType::eventNoteOn, channel, note, 80};
}
song::SongEvent off(double delta, int note, int channel = 1) {
    return {delta, EventType::eventNoteOff, channel, note, 0};
}

// played is a bit mask by channel: 0b10 sets bit 1, so only channel 1 gives tiles to play.
constexpr TileRules firstChannel{.played = 0b10, .blockLength = 0.25, .topScreen = 820};

template <typename Field>
auto each(const TileStack& stack, Field Tile::*field) {
    std::vector<Field> values;
    for (const Tile& tile : stack.tiles) values.push_back(tile.*field);
    return values;
}

TEST(TileBuilder, AChordIsOneBunchWhoseLastTileCarriesTheRestOfTheSection) {
    const TileStack stack =
        SectionSearch_ZUB({{},
                           {{on(0, 64), on(0, 60), on(0, 108), off(240, 60), off(160, 64)}, 80},
                           {{on(0, 62), off(100, 62)}}},
                          firstChannel);

    // Deltas add up: 240 + 160 and the section's closing 80 make 480, and 480 * 0.25 gives the
    // height 120, so the next bunch lies at 820 - 120 = 700. The third tile holds its own note-on
    // and both note-offs, at 240 * 0.25 = 60 and 400 * 0.25 = 100.
    EXPECT_THAT(each(stack, &Tile::yOriginal), ElementsAre(820, 820, 820, 700));
    EXPECT_THAT(each(stack, &Tile::myOriginalSpriteHeight), ElementsAre(120, 120, 120, 25));
    EXPECT_THAT(each(stack, &Tile::id_of_first_in_bunch), ElementsAre(0, 0, 0, 3));
    EXPECT_THAT(each(stack, &Tile::most_left_note_in_bunch), ElementsAre(60, 60, 60, 62));
    EXPECT_THAT(each(stack, &Tile::most_right_note_in_bunch), ElementsAre(108, 108, 108, 62));
    EXPECT_THAT(each(stack, &Tile::triggerListSize), ElementsAre(1, 1, 3, 2));
    EXPECT_EQ(stack.triggers[3].offset, 60);
    EXPECT_EQ(stack.triggers[4].offset, 100);
}

TEST(TileBuilder, ANoteLastsToItsOwnLaterNoteOffOrElseToTheSongsEnd) {
    TileRules bothChannels = firstChannel;
    bothChannels.played = 0b110;
    const TileStack stack = SectionSearch_ZUB({{{on(0, 60), off(0, 60)}, 100},
                                               {{on(0, 60, 2), off(50, 60, 2)}, 50},
                                               {{on(0, 62), off(40, 60)}, 60}},
                                              bothChannels);

    // The first 60 ignores the note-off at its own time and the one in channel 2, and ends at 100
    // + 100 + 40 = 240. 62 has no note-off, so it lasts the 100 to the song's end.
    EXPECT_THAT(each(stack, &Tile::time_of_tile), ElementsAre(240, 50, 100));
}

TEST(TileBuilder, AnOpeningAccompanimentRidesOnAnUnseenTileOverTheFirstNotesKey) {
    const TileStack stack =
        SectionSearch_ZUB({{{on(0, 48, 2), off(400, 48, 2)}, 80}, {{on(0, 67), off(480, 67)}}}, firstChannel);

    // Channel 2 is not played, so its section becomes an introduction tile that borrows 67 from
    // the first playable note.
    EXPECT_THAT(each(stack, &Tile::is_introduction), ElementsAre(true, false));
    EXPECT_THAT(each(stack, &Tile::noteOfSection), ElementsAre(67, 67));
    EXPECT_THAT(each(stack, &Tile::yOriginal), ElementsAre(820, 700));
    EXPECT_THAT(each(stack, &Tile::triggerListSize), ElementsAre(2, 2));
}

TEST(TileBuilder, StopsAtItsBudgetAndRefusesWhatCannotBePlayed) {
    const song::Section note{{on(0, 60), off(10, 60)}};
    // Each section here gives one tile, so 10,001 sections exceed the limit by one and the last is
    // left out.
    EXPECT_EQ(SectionSearch_ZUB(song::Sections(10'001, note), firstChannel).tiles.size(), 10'000u);

    // Refused are a song without sections, one without a note in a played channel, and one with
    // note 20, just below the lowest piano key, 21.
    EXPECT_THROW(SectionSearch_ZUB({}, firstChannel), std::runtime_error);
    EXPECT_THROW(SectionSearch_ZUB({{{on(0, 48, 2)}}}, firstChannel), std::runtime_error);
    EXPECT_THROW(SectionSearch_ZUB({{{on(0, 20)}}}, firstChannel), std::runtime_error);
}

}  // namespace
}  // namespace game
