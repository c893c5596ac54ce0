// The reading of a played file, before it is engraved: a score in, a score out.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sheet/reading.h"
#include "sheet_fixture.h"

namespace test {
namespace {

TEST(ReadPlayed, JoinsAChordStruckApartAndKeepsARunARun) {
    struct Case {
        const char* what;
        std::vector<SheetNote> notes;
        std::vector<std::vector<double>> onsets;  // each onset's time, then its notes' ends
    };
    const std::vector<Case> cases{
        {"a chord struck a note at a time, held together",
         {{0, 48, 2048}, {1024, 60, 1024}, {1056, 64, 992}, {1088, 67, 960}, {2048, 72, 1024}},
         {{0, 2048}, {1024, 2048, 2048, 2048}, {2048, 3072}}},
        {"a chord of both hands rolled as one",
         {{0, 48, 1024, 1}, {32, 60, 992}, {1024, 50, 1024, 1}, {1024, 62, 1024}},
         {{0, 1024, 1024}, {1024, 2048, 2048}}},
        {"a hand that strikes a moment after the other is released",
         {{0, 48, 16, 1}, {32, 60, 992}, {1024, 50, 1024, 1}, {1024, 62, 1024}},
         {{0, 16}, {32, 1024}, {1024, 2048, 2048}}},
        {"a hand that strikes twice within the other's roll",
         {{0, 48, 1024, 1}, {16, 60, 16}, {32, 52, 992, 1}, {48, 64, 976}, {1024, 50, 1024, 1}},
         {{0, 1024, 1024}, {16, 32}, {48, 1024}, {1024, 2048}}},
        {"a run of 64ths, each released as the next is struck",
         {{0, 60, 64}, {64, 62, 64}, {128, 64, 64}, {192, 65, 832}},
         {{0, 64}, {64, 128}, {128, 192}, {192, 1024}}},
        {"a run of 64ths held, as a pedal holds it",
         {{0, 60, 1024}, {64, 62, 960}, {128, 64, 896}, {192, 65, 832}},
         {{0, 1024}, {64, 1024}, {128, 1024}, {192, 1024}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const sheet::Score read = sheet::readPlayed(scoreOf(c.notes, 2));
        std::vector<std::vector<double>> onsets;
        for (const sheet::Onset& onset : read.onsets) {
            std::vector<double> times{onset.time};
            for (const auto& notes : onset.notes) {
                for (const sheet::Pair& pair : notes) times.push_back(onset.time + pair.length);
            }
            onsets.push_back(times);
        }
        EXPECT_EQ(onsets, c.onsets);
    }
}

/// Each onset's time and its notes' ends, as the reading leaves them.
std::vector<std::vector<double>> timesOf(const sheet::Score& score) {
    std::vector<std::vector<double>> onsets;
    for (const sheet::Onset& onset : score.onsets) {
        std::vector<double> times{onset.time};
        for (const auto& notes : onset.notes) {
            for (const sheet::Pair& pair : notes) times.push_back(onset.time + pair.length);
        }
        onsets.push_back(times);
    }
    return onsets;
}

TEST(ReadPlayed, WritesAFirstNoteStruckAMomentOffOnItsPlace) {
    struct Case {
        const char* what;
        std::vector<SheetNote> notes;
        std::vector<std::vector<double>> onsets;
        double silence;  // before the first note, as read
    };
    const std::vector<Case> cases{
        {"a pickup struck late, its end on time",
         {{1056, 76, 224}, {1280, 75, 256}, {1536, 76, 256}},
         {{1024, 1280}, {1280, 1536}, {1536, 1792}},
         1024},
        {"a pickup struck early",
         {{1000, 76, 280}, {1280, 75, 256}, {1536, 76, 256}},
         {{1024, 1280}, {1280, 1536}, {1536, 1792}},
         1024},
        {"a first chord on the song's first bar line struck late",
         {{32, 63, 480}, {32, 67, 480}, {512, 63, 512}, {1024, 63, 512}},
         {{0, 512, 512}, {512, 1024}, {1024, 1536}},
         0},
        {"a first downbeat a 64th late",
         {{64, 60, 448}, {512, 62, 512}, {1024, 64, 512}},
         {{0, 512}, {512, 1024}, {1024, 1536}},
         0},
        {"a pickup on a third of a beat",
         {{700, 76, 324}, {1024, 75, 1024}},
         {{682.0 + 2.0 / 3, 1024}, {1024, 2048}},
         682.0 + 2.0 / 3},
        {"a grace note before the first downbeat stays",
         {{992, 74, 32}, {1024, 76, 1024}, {2048, 76, 1024}},
         {{992, 1024}, {1024, 2048}, {2048, 3072}},
         992},
        {"notes after it off their places too: nothing moves",
         {{1056, 76, 224}, {1312, 75, 256}, {1568, 76, 256}},
         {{1056, 1280}, {1312, 1568}, {1568, 1824}},
         1056},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sheet::Score score = scoreOf(c.notes, 1);
        score.leadingSilence = c.notes.front().time;
        const sheet::Score read = sheet::readPlayed(score);
        const auto onsets = timesOf(read);
        ASSERT_EQ(onsets.size(), c.onsets.size());
        for (std::size_t k = 0; k < onsets.size(); ++k) {
            ASSERT_EQ(onsets[k].size(), c.onsets[k].size());
            for (std::size_t t = 0; t < onsets[k].size(); ++t)
                EXPECT_NEAR(onsets[k][t], c.onsets[k][t], 1e-6);
        }
        EXPECT_NEAR(read.leadingSilence, c.silence, 1e-6);
    }
}

TEST(ReadPlayed, PutsTheTimesOfASongMovedOntoItsGridExactlyOnIt) {
    // A first note 20 ticks of 480 late; the later times were rounded onto a grid of 15 ticks from it.
    const double silence = 1024 + 20 * 1024 / 480.0;
    std::vector<SheetNote> notes{{silence, 60, 224}};
    for (int k = 1; k <= 128; ++k) notes.push_back({silence - 32 + k * 256, 60, 128});
    sheet::Score score = scoreOf(notes, 1);
    score.leadingSilence = silence;
    score.grid = 32;
    for (const sheet::Onset& onset : sheet::readPlayed(score).onsets)
        EXPECT_EQ(std::fmod(onset.time, 32), 0) << onset.time;
}

TEST(ReadPlayed, RoundsTheTripletsOfASongWithALateFirstChordWhereItsOwnGridRoundsThem) {
    // Four bars of triplet eighths after a first note, the times rounded onto a grid of 32 from the first
    // note, as the game rounds them; the first note alone played late, or every note played as late.
    constexpr double grid = 32;
    const auto rounded = [&](double time, double from) {
        return from + std::floor((time - from) / grid + 0.5) * grid;
    };
    const auto onTheFilesGrid = [&](double time) { return rounded(time, 0); };
    for (const double late : {10 * 1024 / 480.0, 25 * 1024 / 480.0}) {
        for (const bool everyNote : {false, true}) {
            SCOPED_TRACE(testing::Message() << late << (everyNote ? " every note" : " the first note"));
            const double silence = late;
            std::vector<double> written;
            for (int k = 0; k < 48; ++k) written.push_back(1024 + k * 1024 / 3.0);
            std::vector<SheetNote> notes{
                {silence, 60, rounded(1024 + (everyNote ? late : 0), silence) - silence}};
            for (const double time : written) {
                const double played = time + (everyNote ? late : 0);
                const double at = rounded(played, silence);
                notes.push_back({at, 67, rounded(played + 1024 / 3.0, silence) - at});
            }
            sheet::Score score = scoreOf(notes, 1);
            score.leadingSilence = silence;
            score.grid = grid;
            const auto onsets = timesOf(sheet::readPlayed(score));
            ASSERT_EQ(onsets.size(), written.size() + 1);
            // Each triplet where the file's grid puts it, or, played late all through, all of them as far
            // from there as the song's common offset.
            const double offset = onsets[1][0] - onTheFilesGrid(written.front());
            EXPECT_EQ(offset == 0, !everyNote) << offset;
            for (std::size_t k = 0; k < written.size(); ++k) {
                EXPECT_EQ(onsets[k + 1][0] - offset, onTheFilesGrid(written[k])) << k;
                EXPECT_EQ(onsets[k + 1][1] - offset, onTheFilesGrid(written[k] + 1024 / 3.0)) << k;
            }
        }
    }
}

TEST(ReadPlayed, WritesARollPlayedBeforeTheBarLineOnTheDownbeat) {
    // The left hand rolls its chord up to a moment before the bar line, where the right hand strikes.
    const std::vector<SheetNote> roll{
        {0, 60, 1024}, {0, 43, 2048, 1}, {3920, 48, 1200, 1}, {3960, 52, 1160, 1}, {4000, 55, 1120, 1}};
    std::vector<SheetNote> withTheRightHand = roll;
    withTheRightHand.push_back({4096, 72, 1024});
    EXPECT_EQ(timesOf(sheet::readPlayed(scoreOf(withTheRightHand, 2))),
              (std::vector<std::vector<double>>{{0, 1024, 2048}, {4096, 5120, 5120, 5120, 5120}}));
    // Alone, the roll is a chord where it was played.
    EXPECT_EQ(timesOf(sheet::readPlayed(scoreOf(roll, 2))),
              (std::vector<std::vector<double>>{{0, 1024, 2048}, {3920, 5120, 5120, 5120}}));
}

TEST(ReadPlayed, LeavesOutTheOffsetOfADottedRhythmPlayedLate) {
    // A dotted sixteenth and a 32nd against eighths, every note played the same time late.
    for (const double late : {0.0, 32.0, 64.0, 96.0}) {
        SCOPED_TRACE(late);
        std::vector<SheetNote> notes;
        for (int k = 0; k < 8; ++k) {
            const double beat = k * 512 + late;
            notes.push_back({beat, 76, 384});
            notes.push_back({beat + 384, 74, 128});
            notes.push_back({beat, 48, 512, 1});
        }
        sheet::Score score = scoreOf(notes, 2);
        score.leadingSilence = late;
        score.grid = 32;
        EXPECT_EQ(sheet::readPlayed(score).barsFrom, late);
    }
}

}  // namespace
}  // namespace test
