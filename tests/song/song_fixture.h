// An empty screen on the scripted phone, with the song globals at their start values.
#pragma once

#include <gmock/gmock.h>

#include "app/global.h"
#include "song/global.h"
#include "support/game.h"
#include "support/midi_builder.h"

namespace song {

class SongFixture : public testing::Test {
protected:
    SongFixture() {
        global = {};
        app::global = {};
    }

    test::TempFolder data;
    test::Game game{data, [] {}};
};

}  // namespace song
