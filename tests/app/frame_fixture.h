// The application frame on one empty screen, with its shared values at their start.
#pragma once

#include <gtest/gtest.h>

#include "app/global.h"
#include "support/game.h"

namespace app {

class FrameFixture : public testing::Test {
protected:
    void SetUp() override {
        global = {};
        game.run();
    }

    test::TempFolder data;
    test::Game game{data, [] {}};
};

}  // namespace app
