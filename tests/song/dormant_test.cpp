/*
 * Drives the developer tools that turn built-in songs and lyrics into data files, and checks that
 * what they write can be read back. The plain tests call the packing functions directly on bytes.
 * The fixture tests run the tools in a game: the save dialog is answered in advance through
 * nextFile, and the file is then read back under its bare name from the global state.
 */
#include "app/text/right_to_left.h"
#include "song/dormant/data_creator.h"
#include "song/dormant/midi_aids.h"
#include "song/dormant/song_data_tools.h"
#include "song/dormant/song_text.h"
#include "song/dormant/test_songs.h"
#include "song/reader.h"
#include "song/song_fixture.h"

namespace song {
namespace {

using test::hex;
using testing::ElementsAre;

TEST(NumberList, IsStoredLittleEndianWithItsTemposScaled) {
    // Values above 10,000 are tempos, which scaling divides by 100 and caps at 32,767: 10,001
    // becomes 100, 500,000 becomes 5,000, and 16,000,000 hits the cap. 10,000 itself is left
    // alone. The end mark is not a stored value.
    NumberList list{10'000, 10'001, 500'000, 16'000'000, -9, devArrayEnd};
    EXPECT_EQ(packValues(storedValues(list).last(3), ValueWidth::longValues),
              hex("20A10700 0024F400 F7FFFFFF"));
    scaleForShorts(storedValues(list));
    EXPECT_EQ(packValues(storedValues(list), ValueWidth::shortValues), hex("1027 6400 8813 FF7F F7FF"));
    // The odd last byte makes no short, so fewer values come back than the five asked for.
    EXPECT_THAT(unpackShorts(hex("1027 F7FF 88"), 5), ElementsAre(10'000, -9));
}

TEST(NumberList, FindsTheSoftestNoteOnChannelOneOnly) {
    EXPECT_EQ(velocityRange(arrayMidi_ToBuffer()), (Range{56, 88}));
    EXPECT_EQ(velocityRange(TestArrayOveritingSong()), (Range{80, 80}));
    EXPECT_EQ(velocityRange(arrayTavnit()), (Range{127, 0}));
}

using DeveloperTools = SongFixture;

TEST_F(DeveloperTools, ASongFileReadsBackAsItWasWritten) {
    game.dialogs.nextFile = data.path() + "/song.dat";
    SongDataTools writer, reader;
    writer.datCreator_midiNumbers();

    global.fileName = "song.dat";
    reader.convertDatFile_Midi(100'000);
    EXPECT_THAT(reader.arr, testing::ElementsAreArray(storedValues(writer.arr)));

    // In this mode the reader ends up with the built-in test song, not with what the file holds.
    reader.arrTestingMode = true;
    reader.convertDatFile_Midi(10);
    EXPECT_EQ(reader.arr, TestArrayOveritingSong());
}

TEST_F(DeveloperTools, WrittenLyricsAreShownLineByLine) {
    game.dialogs.nextFile = data.path() + "/lyrics.dat";
    datCreator_songText();
    global.fileName_Text = "lyrics.dat";
    const Lyrics lines = arraySongText_ToBuffer();
    ASSERT_EQ(convertDat_ToText(), lines);

    runtime::create<oSongText>(0);
    game.key(runtime::Key::N);
    game.run(2);
    EXPECT_TRUE(game.shows(app::drawingOrder(lines[1])));

    // The note off must not move the lyrics: after both events the display is one line on, at
    // lines[2].
    nextSongLine({0, EventType::eventNoteOff});
    nextSongLine({0, EventType::eventNoteOn});
    game.run();
    EXPECT_TRUE(game.shows(app::drawingOrder(lines[2])));

    // More notes than lines, so the text has to stop at its closing line.
    for (int i = 0; i < 50; ++i) nextSongLine({0, EventType::eventNoteOn});
    game.run();
    EXPECT_TRUE(game.shows(lastLyricsLine));
}

TEST(LyricsFile, EndsAtItsStarOrWithItsBytes) {
    // The star is kept as the last line and what follows it is dropped.
    EXPECT_THAT(unpackLyrics(packLyrics({"", "la", "*", "more"})), ElementsAre("", "la", "*"));
    EXPECT_THAT(unpackLyrics(packLyrics({"la"}) + "cut sh"), ElementsAre("la", "cut sh"));
}

TEST_F(DeveloperTools, TheHandMadeFileIsASongWhoseNotesAloneAreTransposed) {
    ASSERT_TRUE(manual_midiFile_create());
    const std::string file = data.read("newFile.MID");
    EXPECT_EQ(file.size(), 69u);

    Records records = readSong(file).value().records;
    // The two 74s below are the note's 72 raised by 2.
    transposeSongBy(records, 2);
    std::vector<int> firstData;
    for (const SongEvent& record : records) firstData.push_back(record.eventData1);
    EXPECT_THAT(firstData, ElementsAre(4, -1, -1, 0, 7, 50, 74, 74, -1));
}

}  // namespace
}  // namespace song
