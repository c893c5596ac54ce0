/*
 * Builds MIDI files in memory, reads them and compares the records, leading silence, scale and
 * error report that come out. Built tracks take absolute ticks, while raw hex tracks spell out
 * their own delta times and end of track, so they can hold malformed events. A record carries the
 * ticks since the one before it, which is why even a skipped event has a record.
 */
#include "song/reader.h"

#include <gtest/gtest.h>

#include "support/midi_builder.h"
#include "support/song_printers.h"

namespace song {
namespace {

using enum EventType;
using test::hex;
using test::Track;

constexpr SongEvent endOfTrack{0, eventNoOp};

Song read(const Track& track) {
    return readSong(test::midiFile({track})).value();
}

Song readRaw(std::string_view events) {
    return readSong(test::rawMidiFile({hex(events)})).value();
}

TEST(Reader, MakesOneRecordOfEachEventAndKeepsTheTimeBehindIt) {
    constexpr SongEvent skipped{0, eventSkipped};
    // Channels count from 1, so status 93 is channel 4. The meter's second byte is a power of two:
    // 06 03 gives 6/8.
    const std::pair<std::string, SongEvent> cases[] = {
        {"933C40", {0, eventNoteOn, 4, 60, 64}},
        {"907F01", {0, eventNoteOn, 1, 127, 1}},
        {"8F3C20", {0, eventNoteOff, 16, 60, 32}},
        {"933C00", {0, eventNoteOff, 4, 60, 0}},
        {"B1407F", {0, eventControl, 2, 64, 127}},
        {"C028", {0, eventProgram, 1, 40}},
        {"D040", {0, eventNoOp}},
        {"E00040", {0, eventNoOp}},
        {"FF5103 07A120", {0, eventTempo, -1, -1, 500000}},
        {"FF5804 06031808", {0, eventTimeSignature, 6, 8, 24}},
        {"FF5902 FD00", {0, eventKeySignature, -3}},
        // Measured by their length, whatever they hold.
        {"F003 F70102", skipped},
        {"F702 9040", skipped},
        {"FF0002 0001", skipped},
        {"FF5102 07A1", skipped},
        // Values that make no sense.
        {"90BC40", skipped},
        {"C080", skipped},
        {"FF5103 000000", skipped},
        {"FF5804 00021808", skipped},
        {"FF5804 04071808", skipped},
        {"FF5902 0800", skipped},
        {"FF5902 F800", skipped},
    };
    for (const auto& [bytes, record] : cases) {
        const Records expected{{0, eventNoteOn, 1, 48, 64}, record, {128, eventNoOp}};
        // The closing 8100 is a delta of 128, read right only when the event before it took
        // exactly its own bytes.
        EXPECT_EQ(readRaw("00 903040 00" + bytes + "8100 FF2F00").records, expected) << bytes;
    }
}

TEST(Reader, HoldsTheLeadingSilenceApart) {
    const Song song = read(Track().tempo(96, 120).on(200, 50, 1, 0).note(576, 60, 10));
    // 576 - 96: the silence runs from the tempo event to the first sounding note, and the strike
    // at 200 does not end it.
    EXPECT_EQ(song.time_waste, 480);
    EXPECT_EQ(song.records[1].eventDelta, 0);
    EXPECT_EQ(song.records[2].eventDelta, 0);
    EXPECT_EQ(song.records[3].eventDelta, 10);
}

TEST(Reader, TakesTheFirstValidKey) {
    // Nine sharps are out of range, so the two flats count: G minor, root 7. The key at 10 comes
    // too late.
    EXPECT_EQ(read(Track().key(0, 9).key(0, -2, true).key(10, 1)).scale, (Scale{7, ScaleType::minor}));
    EXPECT_EQ(read(Track().note(0, 60, 10)).scale, Scale{});
}

TEST(Reader, EndsARestruckNoteBeforeTheSecondStrike) {
    // An added note-off at 10 ends the first strike. The first of the two written ones is then
    // skipped but keeps its 20 ticks, so the last still falls at 10 + 20 + 30 = 60.
    const Records expected{{0, eventNoteOn, 1, 60, 80},  {10, eventNoteOff, 1, 60, 0},
                           {0, eventNoteOn, 1, 60, 80},  {20, eventSkipped},
                           {30, eventNoteOff, 1, 60, 0}, endOfTrack};
    EXPECT_EQ(read(Track().on(0, 60).on(10, 60).off(30, 60).off(60, 60)).records, expected);
}

TEST(Reader, TwoStrikesWithOneNoteOffSwallowNone) {
    // With a single written note-off there is none to spare: the one at 30 must end the second
    // strike.
    const Records expected{{0, eventNoteOn, 1, 60, 80},
                           {10, eventNoteOff, 1, 60, 0},
                           {0, eventNoteOn, 1, 60, 80},
                           {20, eventNoteOff, 1, 60, 0},
                           {70, eventNoteOn, 1, 60, 80},
                           {5, eventNoteOff, 1, 60, 0},
                           endOfTrack};
    EXPECT_EQ(read(Track().on(0, 60).on(10, 60).off(30, 60).note(100, 60, 5)).records, expected);
}

TEST(Reader, ReportsTheFirstUnknownStatusAndReadsOn) {
    const Song song = readRaw("00 903C40 00 F4 00 F20102 10 803C00 00 FF2F00");
    ASSERT_TRUE(song.firstUnknownStatus);
    // The headers take 22 bytes and F4 is the 28th of the file, so the position counts the bytes
    // up to and including the status.
    EXPECT_EQ(song.firstUnknownStatus->position, 28u);
    EXPECT_EQ(song.firstUnknownStatus->value, 0xF4);
    EXPECT_EQ(song.records[3], (SongEvent{16, eventNoteOff, 1, 60, 0}));
}

TEST(Reader, ClosesATrackThatIsCutShortAnywhere) {
    const std::string file = test::midiFile({Track().tempo(0, 90).note(0, 60, 1000)});
    constexpr std::size_t headers = 22;
    // Once both headers are complete, each cut still gives a song, and its closing record adds no
    // time.
    for (std::size_t size = 0; size < file.size(); ++size) {
        const auto song = readSong(file.substr(0, size));
        ASSERT_EQ(song.has_value(), size >= headers) << size;
        if (song) {
            EXPECT_EQ(song->records.back(), endOfTrack) << size;
        }
    }
}

TEST(Reader, RefusesAFileWithoutMusicalTime) {
    // Division 0 has no ticks to a beat, and the top bit of 0xE728 marks a division by frames
    // instead of beats.
    for (const int division : {0, 0xE728}) {
        EXPECT_FALSE(readSong(test::midiFile({Track().note(0, 60, 10)}, division))) << division;
    }
}

}  // namespace
}  // namespace song
