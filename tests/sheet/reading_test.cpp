// The reading of a played file, before it is engraved: a score in, a score out.
#include <gtest/gtest.h>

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
        {"a chord of each hand a moment apart",
         {{0, 48, 1024, 1}, {32, 60, 992}, {1024, 50, 1024, 1}, {1024, 62, 1024}},
         {{0, 1024}, {32, 1024}, {1024, 2048, 2048}}},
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

}  // namespace
}  // namespace test
