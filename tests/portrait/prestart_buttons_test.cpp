// The buttons that may stand before the tiles game's first hit.
#include <gtest/gtest.h>

#include "portrait/dormant/prestart_buttons.h"

namespace portrait {
namespace {

TEST(PreStartButtons, TheyGoRoundTheLanesAndTheBackgrounds) {
    for (const auto& [rows, next] : {std::pair{4, 5}, {5, 6}, {6, 4}, {3, 4}})
        EXPECT_EQ(nextColumns(rows), next);
    EXPECT_EQ(nextSkin(4), 5);
    EXPECT_EQ(nextSkin(5), 0);
}

}  // namespace
}  // namespace portrait
