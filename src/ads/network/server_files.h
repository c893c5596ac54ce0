// What the server's version file and its list of new files say. Nothing in them is taken on trust.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ads {

struct NewFile {
    std::string fileName;
    double fileVersion = 0;
    std::string url;
};

std::optional<double> parseVersion(std::string_view text);
/// Empty when any entry is incomplete, has a version of 0 or below, has an address that is not trusted,
/// or names no place for a song.
std::optional<std::vector<NewFile>> parseNewFiles(std::string_view text);

/// A relative path to a MIDI file that stays inside its folder on every system, and keeps out of the
/// folder of the imported songs.
bool isServerSongPath(std::string_view path);

}  // namespace ads
