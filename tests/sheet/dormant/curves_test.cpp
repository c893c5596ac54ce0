// The curves drawn toward one or two pulls.
#include <gtest/gtest.h>

#include "sheet/dormant/curves.h"

namespace sheet {
namespace {

using runtime::Point;

void expectNear(Point actual, Point expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

TEST(Curves, TheQuadraticStripRunsFromEndToEndThroughItsMiddle) {
    const Point a{0, 0}, b{10, 20}, c{40, 0};
    const std::vector<Point> tenths = curve3Points(a, b, c, 0.1);
    ASSERT_EQ(tenths.size(), 13U);  // the ends, and t = 0, 0.1 ... 1 with none lost to rounding
    expectNear(tenths.front(), a);
    expectNear(tenths[1], a);
    // Index 6 is t = 0.5, since index 0 is the extra end point: (a + 2b + c) / 4 gives (15, 10).
    expectNear(tenths[6], {(0 + 20 + 40) / 4.0, (0 + 40 + 0) / 4.0});
    expectNear(tenths[11], c);
    EXPECT_EQ(curve3Points(a, b, c, 0.25).size(), 7U);
    // A step of 0 would not move t on, so only the two ends come back.
    EXPECT_EQ(curve3Points(a, b, c, 0).size(), 2U);
}

TEST(Curves, TheCubicStripPassesWhereItsPullsBalance) {
    const Point a{0, 0}, b{0, 30}, c{30, 30}, d{30, 0};
    const std::vector<Point> strip = curve4Points(a, b, c, d);
    ASSERT_EQ(strip.size(), 13U);
    // At t = 0.5 the weights are 1, 3, 3 and 1 over 8, which gives (15, 22.5).
    expectNear(strip[6], {(0 + 0 + 90 + 30) / 8.0, (0 + 90 + 90 + 0) / 8.0});
    expectNear(strip[11], d);
    expectNear(strip[12], d);
}

}  // namespace
}  // namespace sheet
