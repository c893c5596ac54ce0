/*
 * Checks how a song's records are cut into sections, for the falling notes and for the tiles game,
 * and which section length is taken as the smallest. Tracks are written as MIDI files and read
 * back by readSong, so the cutter gets records as the reader delivers them. Times in a record
 * count from the one before, and a section's duration also includes the wait after its last
 * record.
 */
#include "song/cutter.h"

#include <gmock/gmock.h>

#include "song/reader.h"
#include "support/midi_builder.h"
#include "support/song_printers.h"

namespace song {
namespace {

using enum EventType;
using test::Track;
using testing::DoubleEq;
using testing::ElementsAre;

Records recordsOf(const Track& track) {
    return readSong(test::midiFile({track}))->records;
}

Cut cutByChannel(const Track& track, int channel = 1, double joinedTicks = 0) {
    const Records records = recordsOf(track);
    return cutSections(records, fallingNoteRule(surveyChannels(records, {}), channel, joinedTicks));
}

std::vector<double> durations(const Cut& cut) {
    std::vector<double> ticks;
    for (const Section& section : cut.sections) ticks.push_back(section.duration());
    return ticks;
}

TEST(Cutter, BeginsASectionAtEachGroupOfThePlayedChannel) {
    // Channel 2's note at 50 begins no section. The first lasts 0 + 50 + 50 ticks plus a wait of
    // 20, up to the note at 120, and the note-off due at that same tick falls into the second.
    const Cut cut =
        cutByChannel(Track().tempo(0, 90).note(0, 60, 100).note(50, 48, 70, 2).note(120, 108, 30));
    EXPECT_THAT(
        cut.sections,
        ElementsAre(
            Section{{{0, eventNoteOn, 1, 60, 80}, {50, eventNoteOn, 2, 48, 80}, {50, eventNoteOff, 1, 60, 0}},
                    20},
            Section{
                {{0, eventNoteOff, 2, 48, 0}, {0, eventNoteOn, 1, 108, 80}, {30, eventNoteOff, 1, 108, 0}},
                0}));
}

TEST(Cutter, OpensWithAnEmptySectionBeforeAChordAndAnIntroductionBeforeALateEntry) {
    const Cut chord =
        cutByChannel(Track().note(0, 60, 100).note(0, 64, 100).note(0, 67, 100).note(100, 62, 50));
    EXPECT_THAT(durations(chord), ElementsAre(0, 100, 50));
    EXPECT_EQ(chord.sections[0], Section{});

    const Track duet =
        Track().melody({48, 50}, 240, 2).note(480, 60, 100).note(0, 36, 10, 10).note(100, 36, 10, 10);
    // Following channel 1, all 480 ticks before its entry form one section. Following all
    // channels, channel 2 cuts them in half, yet the drum note at 100 still cuts nothing.
    EXPECT_THAT(durations(cutByChannel(duet)), ElementsAre(480, 100));
    EXPECT_THAT(durations(cutByChannel(duet, allChannels)), ElementsAre(240, 240, 100));
}

TEST(Cutter, JoinsTheNotesOfASpreadChord) {
    const Track track =
        Track().note(0, 60, 5).note(15, 62, 5).note(30, 64, 5).note(45, 65, 5).note(74, 67, 6);
    // Sections start at 0, 15 and 45. The distance is measured from a section's start: 30 joins
    // 15, 45 is a full 30 ticks away and starts anew, and 74 joins 45 at 29. The opening note
    // stays apart although the next is close.
    EXPECT_THAT(durations(cutByChannel(track, 1, 30)), ElementsAre(15, 30, 35));
}

// The song's end holds the last tile a step long, so that its scale and its tap follow the song's steps.
TEST(Cutter, CutsTheTilesGameInSteps) {
    // A step is 230.4 ticks, so the notes at 120 and 360 fall inside the tiles begun at 0 and 240.
    // The last tile has 120 ticks of music and is held to a full step.
    const Records records = recordsOf(Track().melody({60, 62, 64, 65, 67}, 120).note(0, 48, 600, 2));
    const Cut cut = cutSections(records, portraitRule(surveyChannels(records, {}), 0.48 * 480));
    EXPECT_THAT(durations(cut), ElementsAre(240, 240, DoubleEq(0.48 * 480)));
    EXPECT_EQ(cut.smallestTicks, 240);
}

TEST(Cutter, CopiesASkippedRecordOnlyForItsTime) {
    // The skipped record at tick 0 carries no time and disappears. The one at 12 must stay, or the
    // note-off would come at 8 instead of 20.
    const Cut cut = cutByChannel(Track().on(0, 60).event(0, {0xF0, 0}).event(12, {0xF0, 0}).off(20, 60));
    EXPECT_THAT(cut.sections.at(0).records,
                ElementsAre(SongEvent{0, eventNoteOn, 1, 60, 80}, SongEvent{12, eventSkipped},
                            SongEvent{8, eventNoteOff, 1, 60, 0}));
}

TEST(Cutter, TrimsTheEndButNeverASoundingNote) {
    EXPECT_THAT(durations(cutByChannel(Track().note(0, 60, 100).pedal(900, 0))), ElementsAre(100));
    // Note 62 is never released, so the section runs on to the pedal record at 900.
    EXPECT_THAT(durations(cutByChannel(Track().note(0, 60, 100).on(100, 62).pedal(900, 0))),
                ElementsAre(100, 800));
}

TEST(Cutter, TakesOnlyAClearlyShorterSectionAsTheSmallest) {
    // A second section of 70 ticks against 100 isn't short enough to replace the first; one of 60
    // is.
    for (const auto& [second, smallest] : {std::pair{80, 100}, {70, 100}, {60, 60}}) {
        EXPECT_EQ(cutByChannel(Track().note(0, 60, 100).note(100, 62, second)).smallestTicks, smallest);
    }
    EXPECT_EQ(cutByChannel(Track().note(0, 60, 0)).smallestTicks, 0);
    // The song ends at its last note-off, and the silence after it sets no scale.
    EXPECT_EQ(cutByChannel(Track().note(0, 60, 100).note(100, 62, 60).pedal(2000, 0)).smallestTicks, 60);
}

TEST(Cutter, MeasuresTheSmallestSectionByHowLongItSounds) {
    const Track gap = Track().note(0, 60, 100).note(2000, 62, 2000);
    EXPECT_EQ(cutByChannel(gap).smallestTicks, 100);
    EXPECT_EQ(cutByChannel(Track(gap).note(0, 48, 1500, 2)).smallestTicks, 1500);
    // The accompaniment sounds for 3000 ticks, but a section counts no further than its own end at
    // 2000.
    EXPECT_EQ(cutByChannel(Track(gap).note(0, 48, 3000, 2)).smallestTicks, 2000);

    // A tile of the tiles game is as tall as its section, silence and all.
    const Records records = recordsOf(gap);
    EXPECT_EQ(cutSections(records, portraitRule(surveyChannels(records, {}), 240)).smallestTicks, 2000);
}

// As the grid leaves a note of a tick: its note-off and the end of the track come with its note-on.
TEST(Cutter, NotesThatEndWithTheTrackBeginASectionOfTheirOwn) {
    const Cut tune = cutByChannel(Track().note(0, 60, 0).note(9600, 62, 0));
    EXPECT_THAT(durations(tune), ElementsAre(9600, 0));
    EXPECT_EQ(tune.smallestTicks, 0);

    const Cut chord = cutByChannel(Track().note(0, 60, 480).note(480, 64, 0).note(480, 67, 0));
    EXPECT_THAT(durations(chord), ElementsAre(480, 0));
    // The five are the note-off of 60 and the on and off of both chord notes; the end of the track
    // adds no record.
    EXPECT_EQ(chord.sections.back().records.size(), 5);
}

}  // namespace
}  // namespace song
