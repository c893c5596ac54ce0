/*
 * Converts song entries from and to one flat JSON array, and checks that a single wrong value
 * refuses the array.
 */
#include "song/song_entry.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace song {
namespace {

using nlohmann::json;

// The numbers up to 34 equal their own index, so a value taken from a neighbour's place shows. An
// entry takes 40 places, and the last five hold zeros.
const json row = json::parse(R"(["Bach", "Minuet", true, 3, 4, 5, 6, 7, 8, 9, false, 11, true, 13, 14, 15,
    "noText", "songs/minuet.mid", true, 19, 20, false, true, 23, 24, 25, 26, 27, 28, 29, 30, 31, true, false,
    34, 0, 0, 0, 0, 0])");

TEST(SongEntry, TakesItsValuesFromTheirPlacesAndPutsThemBack) {
    const SongEntry expected{"Bach", "Minuet", true, 3,     4,    5,    6,     7,        8,
                             9,      false,    11,   true,  13,   14,   15,    "noText", "songs/minuet.mid",
                             true,   19,       20,   false, true, 23,   24,    25,       26,
                             27,     28,       29,   30,    31,   true, false, 34};
    EXPECT_EQ(fromFlatJson(row), std::vector{expected});
    EXPECT_EQ(toFlatJson({expected}), row);

    // The empty entry in front makes the second one start at index 40.
    const std::vector<SongEntry> two{{}, expected};
    EXPECT_EQ(fromFlatJson(toFlatJson(two)), two);
}

TEST(SongEntry, TakesANumberForABooleanButRefusesWhatIsNoEntry) {
    const auto with = [](int index, const json& value) {
        json changed = row;
        changed[index] = value;
        return fromFlatJson(changed);
    };
    EXPECT_TRUE(with(10, 1).value().front().useTempo);
    EXPECT_FALSE(with(17, 5));
    EXPECT_FALSE(with(3, "fast"));
    // A number, but too large for any integer type.
    EXPECT_FALSE(with(30, 1e30));
    // Index 40 is one past the entry, so the assignment grows the array to 41 values.
    EXPECT_FALSE(with(40, 0));
}

}  // namespace
}  // namespace song
