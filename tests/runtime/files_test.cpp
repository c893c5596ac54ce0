// Files are replaced whole or not at all.
#include "runtime/files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace runtime {
namespace {

TEST(Files, NoFileOfThePlayersTakesThePlaceOfAnIncludedOne) {
    const test::TempFolder included, data;
    included.write("songs/é.mid", "included");
    const Files files(included.path(), data.path());
    // Writes go to the data folder, while read() prefers the included file, so the player's own
    // copy is reached through readData().
    EXPECT_TRUE(files.write("songs/é.mid", "own"));
    EXPECT_TRUE(files.write("userSongs/song0.sav", "imported"));
    EXPECT_EQ(files.read("songs/é.mid"), "included");
    EXPECT_EQ(files.readData("songs/é.mid"), "own");
    EXPECT_EQ(files.read("userSongs/song0.sav"), "imported");
    EXPECT_TRUE(files.isIncluded("songs/é.mid"));
    EXPECT_FALSE(files.isIncluded("userSongs/song0.sav"));
    EXPECT_EQ(files.read("songs"), std::nullopt);
}

TEST(Files, AWriteToAFullDiskIsReportedAndLeavesTheOldFile) {
    const test::TempFolder data;
    const std::string path = data.write("medals", "old");
    // The new text goes to a .part file first, and /dev/full answers a write with "no space left".
    // The second write can succeed only if the failed one has removed this link.
    std::filesystem::create_symlink("/dev/full", path + ".part");
    EXPECT_FALSE(writeFile(path, "new"));
    EXPECT_EQ(data.read("medals"), "old");
    EXPECT_TRUE(writeFile(path, "new"));
}

}  // namespace
}  // namespace runtime
