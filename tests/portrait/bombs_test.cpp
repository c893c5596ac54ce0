// The bombs look takes its sizes from the columns that the game is set up for.
#include "portrait/bombs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "app/global.h"
#include "portrait/dormant/older_routines.h"
#include "portrait/particles.h"

namespace portrait {
namespace {

class Bombs : public testing::TestWithParam<int> {
protected:
    void SetUp() override { app::global.columnsPortraitGame = GetParam(); }
    void TearDown() override { app::global.columnsPortraitGame = app::Globals{}.columnsPortraitGame; }
};

TEST_P(Bombs, TheSmokeTheFuseAndTheOlderLaneChooserFollowTheColumns) {
    const double columns = GetParam();
    EXPECT_DOUBLE_EQ(ptSmoke().size.least, 12 / columns / 2);
    EXPECT_DOUBLE_EQ(ptSmoke().size.growth, 12 / columns * 0.05);
    EXPECT_DOUBLE_EQ(ptSmoke2().size.least, 8 / columns);
    EXPECT_DOUBLE_EQ(ptSmoke2().size.growth, 8 / columns / 4);

    Tiles tiles(1);
    tiles[0].width = 216;
    tiles[0].bombSize = 100;
    runtime::DrawList list;
    runtime::Canvas canvas(list);
    drawWires(canvas, tiles, 0, true, nullptr);
    ASSERT_EQ(list.size(), 1u);
    const auto& fuse = std::get<runtime::PathCommand>(list.front().what).points;
    ASSERT_EQ(fuse.size(), 2u);
    EXPECT_NEAR(std::hypot(fuse[1].x - fuse[0].x, fuse[1].y - fuse[0].y), 900 / columns, 1e-9);

    // Every lane but the two before is drawn in turn, and none beyond the columns.
    std::set<int> drawn;
    int next = 0;
    const Draw draw = [&](int n) {
        EXPECT_EQ(n, GetParam());
        return next++ % n;
    };
    for (int round = 0; round < 20; ++round) drawn.insert(chooseNotOlderPlace(0, 1, draw));
    std::set<int> others;
    for (int lane = 2; lane < GetParam(); ++lane) others.insert(lane);
    EXPECT_EQ(drawn, others);
}

INSTANTIATE_TEST_SUITE_P(Columns, Bombs, testing::Values(4, 5));

}  // namespace
}  // namespace portrait
