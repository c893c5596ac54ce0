// What the tests of whole games share: a data folder, a few songs, and an ear.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "app/rooms.h"
#include "song/global.h"
#include "support/falling_game.h"
#include "support/midi_builder.h"

namespace test {

class GameTest : public testing::Test {
protected:
    static constexpr int quarter = 480;
    static inline const std::vector<int> scaleNotes{60, 62, 64, 65, 67, 69, 71, 72};

    static std::string scale() { return midiFile({Track().melody(scaleNotes, quarter)}); }

    /// The right hand rests for twenty seconds, while the left plays on.
    static Track duetWithRest() {
        Track track;
        track.melody({60, 62, 64, 65}, quarter).melody({67, 69, 71, 72}, quarter, 1, 44 * quarter);
        return track.melody(std::vector(48, 48), quarter, 2);
    }

    static bool isAudible(const std::vector<std::int16_t>& samples) {
        return std::ranges::any_of(samples, [](int sample) { return std::abs(sample) > 100; });
    }

    static double position() { return song::global.totalAddY; }

    TempFolder data;
};

}  // namespace test
