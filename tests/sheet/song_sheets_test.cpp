// Every built-in song engraved as sheet mode shows it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "song/song_entry.h"
#include "song_sheet.h"

namespace test {
namespace {

std::string builtFile(const std::string& name) {
    std::ostringstream content;
    content << std::ifstream(std::filesystem::path(BUILT_ASSETS) / name, std::ios::binary).rdbuf();
    return content.str();
}

TEST(SongSheets, ShowEveryNoteInFullMeasures) {
    // A leftover too short to write is folded into its neighbour, and a note may borrow a little time.
    constexpr double rounding = sheet::minimum_time_to_draw;
    const auto lists = nlohmann::json::parse(builtFile("songs/catalogue.json")).at("list_categories");
    int songs = 0;
    constexpr std::size_t placeholderTabs = 2;
    for (std::size_t tab = placeholderTabs; tab < lists.size(); ++tab) {
        const auto entries = song::fromFlatJson(lists[tab]).value_or(std::vector<song::SongEntry>{});
        for (const song::SongEntry& entry : entries) {
            SCOPED_TRACE(entry.fileName);
            const auto song = engraveSong(builtFile(entry.fileName), false);
            ASSERT_TRUE(song);
            ++songs;
            EXPECT_TRUE(song->complaints.empty()) << song->complaints.front();
            EXPECT_TRUE(closesItsLastBar(*song));
            for (int staff = 0; staff < song->score.staves(); ++staff) {
                const auto [notes, heads] = notesAndHeads(*song, staff);
                EXPECT_EQ(heads, notes) << "staff " << staff;
                EXPECT_LE(worstMeasure(*song, staff), rounding) << "staff " << staff;
            }
        }
    }
    EXPECT_GT(songs, 80);
}

}  // namespace
}  // namespace test
