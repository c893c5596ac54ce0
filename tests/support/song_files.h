// The songs that whole-game tests play: the catalogue's, tab by tab, and MIDI files on disk.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace test {

/// The paths of a catalogue tab's songs, as the menu lists them.
std::vector<std::string> songsOfTab(int tab);

/// The MIDI files below the folder, in name order.
std::vector<std::filesystem::path> midiFilesIn(const char* folder);

/// A whole file's bytes.
std::string contentOf(const std::filesystem::path& file);

}  // namespace test
