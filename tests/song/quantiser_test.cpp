/*
 * Feeds delta times through the quantiser as bare records and compares the deltas that come back,
 * first on coarse grids, then over a very long song.
 */
#include "song/quantiser.h"

#include <gmock/gmock.h>

namespace song {
namespace {

using testing::ElementsAre;

std::vector<double> snapped(const std::vector<double>& deltas, double step) {
    Records records;
    for (const double delta : deltas) records.push_back({delta});
    quantise(records, step);
    std::vector<double> result;
    for (const SongEvent& record : records) result.push_back(record.eventDelta);
    return result;
}

TEST(Quantiser, SnapsEachTimeOnItsOwnAndGoesUpFromHalfWay) {
    // The times are 0, 3, 3.75, 11 and 11.25.
    EXPECT_THAT(snapped({0, 3, 0.75, 7.25, 0.25}, gridStep(64, 480, false)), ElementsAre(0, 0, 7.5, 0, 7.5));
    // Times 0 to 5 on a step of 3 snap to 0, 0, 3, 3, 3 and 6.
    EXPECT_THAT(snapped({0, 1, 1, 1, 1, 1}, gridStep(64, 96, true)), ElementsAre(0, 0, 3, 0, 0, 3));
}

TEST(Quantiser, CrossesHugeRestsOnTheFinestGrid) {
    // They add up to about 2.7e11 ticks, or 1.7e13 steps of 1/64, far beyond a 32-bit counter.
    const std::vector<double> rests(1000, 0x0FFF'FFFF);
    EXPECT_EQ(snapped(rests, gridStep(64, 1, false)), rests);
}

}  // namespace
}  // namespace song
