/*
 * Checks how a chosen song becomes the global state that a game plays from. Selecting an entry
 * sets speed, tile length and file name, and create_Arr_clean_fives_From_Midi then reads that
 * file, so the selection has to come first. Quantizing and cutting into sections follow on the
 * loaded song. The results are read from the shared globals, which some tests preset to show that
 * loading replaces them.
 */
#include "song/loading.h"

#include "song/import/imported_list.h"
#include "song/selection.h"
#include "song/song_fixture.h"

namespace song {
namespace {

using test::midiFile;
using test::Track;
using testing::ElementsAre;
using testing::HasSubstr;

class Loading : public SongFixture {
protected:
    int read(const std::string& bytes, const std::string& path = "songs/test.mid", SongEntry entry = {}) {
        data.write(path, bytes);
        // The path overrides what the entry says, so a test need only give the fields it is about.
        entry.fileName = path;
        selectSongGlobals(entry, app::levelPractice);
        return create_Arr_clean_fives_From_Midi();
    }
    // Stored under an imported song's path, since the part controls are checked for imported
    // songs.
    int readImported(const Track& track) { return read(midiFile({track}), importedSongPath(0)); }
};

TEST_F(Loading, TheLevelDecidesSpeedAndTileLength) {
    const SongEntry entry{.songSpeed1 = 30,
                          .songSpeed2 = 26,
                          .songSpeed3 = 22,
                          .blockLength123 = 0.4,
                          .songSpeed456 = 20,
                          .blockLength456 = 0.3};
    // The tile levels share songSpeed456: medium is 1.2 times 20 and hard 1.35 times. In portrait
    // the lengths come out as 0.4 times 0.4 and 1.2 times 0.3.
    const std::tuple<app::GameLevel, double, double> cases[] = {
        {app::levelWatch, 30, 0.16},     {app::levelPractice, 26, 0.16},    {app::levelMaster, 22, 0.16},
        {app::levelTilesEasy, 20, 0.36}, {app::levelTilesMedium, 24, 0.36}, {app::levelTilesHard, 27, 0.36}};
    app::global.portrait = true;
    for (const auto& [level, speed, length] : cases) {
        selectSongGlobals(entry, level);
        EXPECT_EQ(global.songSpeed_origin, speed);
        EXPECT_DOUBLE_EQ(global.blockLength_origin, length);
    }
    EXPECT_EQ(game.dialogs.filePickersOpened, 0);
    selectSongGlobals({.fileName = "external"}, app::levelWatch);
    EXPECT_EQ(game.dialogs.filePickersOpened, 1);
}

TEST_F(Loading, NoEntryTurnsTheChordPanelOn) {
    // Set beforehand, so that the check fails if the selection leaves it untouched.
    global.hasChords = true;
    selectSongGlobals({.unused21 = true}, app::levelPractice);
    EXPECT_FALSE(global.hasChords);
}

TEST_F(Loading, ASongBecomesSectionsWithItsOpeningAndRanges) {
    const Track track = Track()
                            .tempo(0, 60)
                            .key(0, -1)
                            .timeSignature(0, 6, 8)
                            .pedal(0, 127)
                            .note(512, 60, 1024, 1, 50)
                            .note(512, 40, 2048, 2, 90)
                            .note(1536, 72, 1024)
                            .on(2000, 30, 1, 0)
                            .tempo(2000, 90);
    ASSERT_NE(read(midiFile({track}, 512), "songs/test.mid", {.songSpeed2 = 20, .instrument_hand_left = 47}),
              unplayableSong);
    quantize_clean_fives_by_duration(64);

    // The return value is the section's length: a fifth of 1024, or 204.8.
    EXPECT_DOUBLE_EQ(cutArrCleanByChannel_new(1), 1024 * 0.2);
    EXPECT_EQ(global.arr.size(), 2u);
    // The last notes end at tick 2560 of the file, as 512 + 2048 and as 1536 + 1024. The loaded
    // song counts twice as many.
    EXPECT_EQ(get_total_time_song(), 5120);
    EXPECT_DOUBLE_EQ(global.songSpeed, 10);
    // The opening keeps the tempo of 60 from the start; the change to 90 at tick 2000 does not
    // touch it.
    EXPECT_THAT(global.opening, testing::FieldsAre(60, -1, 6, 8, true));
    EXPECT_EQ(global.sharp_or_bemol, Spelling::bemol);
    EXPECT_EQ(global.channel_statistics[2].originalProgram, 47);
    EXPECT_THAT((std::array{global.noteLowest, global.noteHighest, global.noteLowest_allChannels,
                            global.minVolume, global.maxVolume}),
                ElementsAre(60, 72, 40, 50, 90));
}

TEST_F(Loading, ASongThatSaysNothingIsInCommonTimeAt120) {
    readImported(Track().melody({60, 62, 64, 65}, 120));
    cutArrCleanInSteps(0.48);
    EXPECT_EQ(global.arr.size(), 2u);
    EXPECT_THAT(global.opening, testing::FieldsAre(120, 0, 4, 4, false));
    EXPECT_LT(global.minVolume, global.maxVolume);
}

TEST_F(Loading, AnImportedSongOffersControlsByItsNumberOfParts) {
    Track track;
    int channel = 1;
    for (const PartControls controls :
         {PartControls::none, PartControls::twoHands, PartControls::channelPicker}) {
        global.channelForGame = 1;
        // Each round adds a note on a further channel to the same track, so the song has one, two
        // and then three parts. Channel 1 has no notes, so the preset choice must move to 2, the
        // first that has.
        readImported(track.note(0, 60, 100, ++channel));
        EXPECT_EQ(global.twoHands_or_instruments, controls);
        EXPECT_EQ(global.channelForGame, 2);
    }
    for (const bool sheet : {false, true}) {
        app::global.sheet_merged_app_mode = sheet;
        global.channelForGame = allChannels;
        readImported(track);
        // The choice of all channels survives loading, except in the merged sheet mode, which
        // needs a single one.
        EXPECT_EQ(global.channelForGame, sheet ? 2 : allChannels);
    }
}

TEST_F(Loading, RefusesWhatCannotBePlayed) {
    global.fileName = "songs/missing.mid";
    EXPECT_EQ(create_Arr_clean_fives_From_Midi(), unplayableSong);
    // A note on with velocity 0 counts as a note off, so this song has no notes.
    EXPECT_EQ(readImported(Track().tempo(0, 90).on(0, 60, 1, 0)), unplayableSong);
    EXPECT_TRUE(game.dialogs.unanswered.empty());

    // Here there are notes, but only drums, and unlike the cases above the player is told.
    EXPECT_EQ(readImported(Track().note(0, 36, 10, drumChannel)), unplayableSong);
    EXPECT_THAT(game.look().dialog.value_or(""), HasSubstr("looks like its empty"));
}

}  // namespace
}  // namespace song
