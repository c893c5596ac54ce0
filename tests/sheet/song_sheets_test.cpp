// Every built-in song engraved as sheet mode shows it, and the files of real sequencers in a folder named by
// QUORVEL_MIDI_FOLDER, imported as a player imports them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "song/import/converter.h"
#include "song_sheet.h"
#include "support/song_files.h"

namespace test {
namespace {

TEST(SongSheets, ShowEveryNoteInFullMeasures) {
    // A leftover too short to write is folded into its neighbour, and a note may borrow a little time.
    constexpr double rounding = sheet::minimum_time_to_draw;
    int songs = 0;
    for (const std::string& name : builtInSongs()) {
        SCOPED_TRACE(name);
        const auto song = engraveSong(builtFile(name), false);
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
    EXPECT_GT(songs, 80);
}

TEST(SongSheets, ShowEveryNoteOfARealFileAndCloseItsLastBar) {
    const char* folder = std::getenv("QUORVEL_MIDI_FOLDER");
    if (!folder) GTEST_SKIP() << "QUORVEL_MIDI_FOLDER names no folder";
    int engraved = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".mid" && extension != ".midi")) continue;
        SCOPED_TRACE(entry.path().string());
        const auto converted = song::convert_to_format_0(contentOf(entry.path()));
        const auto song = converted ? engraveSong(converted->bytes, true) : std::nullopt;
        if (!song) continue;
        ++engraved;
        EXPECT_TRUE(song->complaints.empty()) << song->complaints.front();
        EXPECT_TRUE(closesItsLastBar(*song));
        for (int staff = 0; staff < song->score.staves(); ++staff) {
            const auto [notes, heads] = notesAndHeads(*song, staff);
            EXPECT_EQ(heads, notes) << "staff " << staff;
        }
    }
    EXPECT_GT(engraved, 0);
}

}  // namespace
}  // namespace test
