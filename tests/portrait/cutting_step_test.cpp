// How finely a song is cut for the tiles game, and how tall its tiles become.
#include <gtest/gtest.h>

#include "portrait/cutting_step.h"

namespace portrait {
namespace {

using song::EventType;
using song::Records;
using song::SongEvent;

// Deltas are ticks since the event before, so a note-off's delta is the note's length when its
// note-on comes directly before it.
SongEvent on(double delta, int note, int channel = 1) {
    return {delta, EventType::eventNoteOn, channel, note, 80};
}
SongEvent off(double delta, int note, int channel = 1) {
    return {delta, EventType::eventNoteOff, channel, note, 0};
}

TEST(AverageNoteLength, CountsOnlyTheShortNotesOfTheTune) {
    const Records records{on(0, 60),     off(240, 60),                     // an eighth
                          on(0, 62),     off(480, 62),                     // a quarter
                          on(0, 64),     off(960, 64),                     // a half: too long to count
                          on(0, 40),     off(100, 40),                     // below D3
                          on(0, 70, 10), off(100, 70, 10),                 // a drum
                          on(0, 65),     on(0, 67),        off(120, 67)};  // never released
    // Of the seven notes begun, 60, 62 and 67 count, which gives 840 / 3 = 280 ticks.
    EXPECT_DOUBLE_EQ(calc_avg_note_lengths(records, 480).value(), (240 + 480 + 120) / 3.0);
}

TEST(AverageNoteLength, WithoutANoteThatCountsTheSongIsCutInQuarters) {
    EXPECT_FALSE(calc_avg_note_lengths({on(0, 40), off(100, 40), on(0, 60)}, 480));
    EXPECT_DOUBLE_EQ(cutRatioFor(std::nullopt, 480), 0.96);
}

TEST(CuttingStep, FollowsTheAverageNoteAndItsBounds) {
    struct Case {
        double average, ratio;
    };
    // With 480 ticks to the quarter the steps change at 240 and 480, and a bound belongs to the
    // step above it: 239 still gives 0.24, 240 already 0.48.
    for (const auto [average, ratio] :
         {Case{100, 0.24}, Case{239, 0.24}, Case{240, 0.48}, Case{479, 0.48}, Case{480, 0.96}}) {
        EXPECT_DOUBLE_EQ(cutRatioFor(average, 480), ratio) << average;
    }
}

// A tile of 300 doubles the ratio and one of 801 halves it. An empty result means that the first
// cut stands, as at 330 and 800.
TEST(CuttingStep, IsRetriedOnceForTilesTooShortOrTooTall) {
    EXPECT_DOUBLE_EQ(recutRatio(0.48, 300).value(), 0.96);
    EXPECT_DOUBLE_EQ(recutRatio(0.48, 801).value(), 0.24);
    EXPECT_FALSE(recutRatio(0.48, 330));
    EXPECT_FALSE(recutRatio(0.48, 800));
}

// The correction is the height divided by the bound it breaks: 450 / 500 = 0.9 and 1000 / 800 =
// 1.25. A height on a bound gives 1.
TEST(TileScale, BringsTheSmallestTileBetween500And800) {
    EXPECT_DOUBLE_EQ(tileScaleCorrection(450), 0.9);
    EXPECT_DOUBLE_EQ(tileScaleCorrection(1000), 1.25);
    EXPECT_DOUBLE_EQ(tileScaleCorrection(500), 1);
    EXPECT_DOUBLE_EQ(tileScaleCorrection(800), 1);
}

}  // namespace
}  // namespace portrait
