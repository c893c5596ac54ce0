// The songs that the build makes, as the game's own reader sees them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "song/channels.h"
#include "song/reader.h"
#include "song/song_entry.h"

namespace song {
namespace {

// Binary mode keeps the MIDI bytes from being translated on Windows. A file that can't be opened
// gives an empty string and no exception.
std::string builtFile(const std::string& name) {
    std::ostringstream content;
    content << std::ifstream(std::filesystem::path(BUILT_ASSETS) / name, std::ios::binary).rdbuf();
    return content.str();
}

void expectPlayableWithBothHands(const SongEntry& entry) {
    SCOPED_TRACE(entry.fileName);
    const auto song = readSong(builtFile(entry.fileName));
    // A fatal assertion leaves this function alone, so the songs after an unreadable one are still
    // checked.
    ASSERT_TRUE(song);
    EXPECT_FALSE(song->firstUnknownStatus);
    EXPECT_EQ(listPlayable(surveyChannels(song->records, {})).channels_available,
              (std::vector{allChannels, 1, 2}));
    // This compares totals; it doesn't pair each note-on with its own note-off.
    EXPECT_EQ(std::ranges::count_if(song->records, &SongEvent::isNoteOn),
              std::ranges::count_if(song->records, &SongEvent::isNoteOff));
    // The watch level keeps the written tempo: at 120 beats a minute a quarter note lasts 30 frames.
    EXPECT_DOUBLE_EQ(song->quarterTicks / entry.songSpeed1, 30);
}

TEST(BuiltInSongs, FillTheirTabsAndArePlayableWithBothHands) {
    constexpr std::size_t placeholderTabs = 2;
    const auto lists = nlohmann::json::parse(builtFile("songs/catalogue.json")).at("list_categories");
    std::vector<std::size_t> songsInTab;
    for (std::size_t tab = placeholderTabs; tab < lists.size(); ++tab) {
        // An unreadable tab throws here and fails the test, where value_or would have passed over
        // it.
        const auto entries = fromFlatJson(lists[tab]).value();
        songsInTab.push_back(entries.size());
        std::ranges::for_each(entries, expectPlayableWithBothHands);
    }
    // The counts stand in tab order and add up to 83, so adding, removing or moving a song between
    // tabs means changing them here.
    EXPECT_EQ(songsInTab, (std::vector<std::size_t>{9, 13, 14, 13, 15, 8, 6, 5}));
}

}  // namespace
}  // namespace song
