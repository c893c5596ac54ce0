/*
 * Checks the conversion of MIDI files into a single track of format 0, and which files are
 * refused. Inputs and expected results are built as bytes and compared whole, so a wrong delta
 * time, status byte or track length fails a test. Tests of a refusal or of the split flag call the
 * converter directly, because converted unwraps the result and throws when there is none.
 */
#include "song/import/converter.h"

#include <gtest/gtest.h>

#include "support/midi_builder.h"

namespace song {
namespace {

using test::hex;
using test::midiFile;
using test::rawMidiFile;
using test::Track;

std::string converted(const std::string& file) {
    return convert_to_format_0(file).value().bytes;
}

TEST(Converter, WritesEveryStatusAndEndsNotesByNoteOffs) {
    const std::string header = "4D546864 00000006 0000 0001 0060 4D54726B";
    // Three events rely on running status and gain their status byte, so the track grows from 17
    // to 20 bytes. The note-ons of velocity 0 become note-offs.
    EXPECT_EQ(converted(hex(header + "00000011 00903C40 603C00 003E40 603E00 00FF2F00")),
              hex(header + "00000014 00903C40 60803C00 00903E40 60803E00 00FF2F00"));
}

TEST(Converter, MeasuresEachKindOfEvent) {
    // The fourth case drops an F2 message and adds its delta to the next event, 10 + 10 = 20 in
    // hex. In the last, the dropped F8 already carries the largest delta that four bytes can hold,
    // so an empty text event keeps that time instead.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"00C005 1006 00D040 1041", "00C005 10C006 00D040 10D041"},
        {"00903C40 00FF0101 41 103E40", "00903C40 00FF0101 41 10903E40"},
        {"00F003F70102 00F70190 00FF0000", "00F003F70102 00F70190 00FF0000"},
        {"00903C40 10F20102 10803C00", "00903C40 20803C00"},
        {"7FB00101 8100B00102 818000B00103", "7FB00101 8100B00102 818000B00103"},
        {"FFFFFF7FF8 02903C40", "FFFFFF7FFF0100 02903C40"},
    };
    for (const auto& [events, expected] : cases) {
        const std::string end = hex("05FF2F00");
        EXPECT_EQ(converted(rawMidiFile({hex(events) + end})), rawMidiFile({hex(expected) + end})) << events;
    }
}

TEST(Converter, MergesByTimeAndThenByTrack) {
    // At tick 200 a tempo and two note-offs meet, and they come out in the order of their tracks.
    const std::string file = midiFile({Track().tempo(0, 90).tempo(200, 60), Track(),
                                       Track().note(0, 60, 200, 3), Track().note(100, 48, 100, 2)});
    EXPECT_EQ(converted(file),
              midiFile({Track().tempo(0, 90).tempo(200, 60).note(0, 60, 200, 3).note(100, 48, 100, 2)}));
}

TEST(Converter, FindsTracksByTheirLengths) {
    // The header is 8 bytes long, the Junk chunk contains the letters MTrk as data, and the last
    // track claims more bytes than remain. Its complete note-off is kept and the cut-off event
    // after it is dropped.
    const std::string file = "MThd" + hex("00000008 0001 0003 01E0 0000") + "Junk" + hex("00000004") +
                             "MTrk" + "MTrk" + hex("00000004 00903C50") + "MTrk" +
                             hex("0000FFFF 0A803C00 0090");
    EXPECT_EQ(converted(file), midiFile({Track().note(0, 60, 10)}));
}

TEST(Converter, KeepsTheNotesOfMoreThan256Tracks) {
    std::vector<Track> tracks(257);
    Track all;
    for (int i = 0; i < 257; ++i) {
        tracks[i].note(i * 10, 60, 5);
        all.note(i * 10, 60, 5);
    }
    EXPECT_EQ(converted(midiFile(tracks)), midiFile({all}));
}

TEST(Converter, SplitsTwoHandsThatShareAChannel) {
    const auto song =
        convert_to_format_0(midiFile({Track().note(0, 36, 5, 10), Track().note(10, 72, 5, 4),
                                      Track().pedal(20, 127, 4).note(20, 48, 5, 4).note(30, 50, 5, 7)}));
    // The notes of shared channel 4 go to channel 1 from the first track and channel 2 from the
    // second. The pedal stays on 4, and channels 10 and 7 are untouched.
    EXPECT_TRUE(song->splitted_to_piano);
    EXPECT_EQ(song->bytes, midiFile({Track()
                                         .note(0, 36, 5, 10)
                                         .note(10, 72, 5, 1)
                                         .pedal(20, 127, 4)
                                         .note(20, 48, 5, 2)
                                         .note(30, 50, 5, 7)}));

    const Track hand = Track().note(0, 60, 5);
    EXPECT_FALSE(convert_to_format_0(midiFile({hand, hand, hand}))->splitted_to_piano);
    EXPECT_FALSE(convert_to_format_0(midiFile({hand, Track().note(0, 48, 5, 2)}))->splitted_to_piano);
}

TEST(Converter, TakesAFileWithoutNotesButRefusesWhatIsNoSong) {
    EXPECT_EQ(converted(midiFile({Track(), Track()})), midiFile({Track()}));

    const std::string song = midiFile({Track().note(0, 60, 5)});
    // Byte 9 is the low byte of the format, so the fourth file claims format 2. A track without
    // notes is accepted above, so the last two fail for their time division: zero, and one with
    // the high bit set, which counts in frames.
    for (const std::string& file :
         {std::string("MTh"), std::string("a letter, and no music"), "RIFF" + song,
          std::string(song).replace(9, 1, "\x02"), midiFile({Track()}, 0), midiFile({Track()}, 0xE728)}) {
        EXPECT_FALSE(convert_to_format_0(file)) << file;
    }
}

}  // namespace
}  // namespace song
