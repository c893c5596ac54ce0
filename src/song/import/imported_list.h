// The list of the player's own songs, "userMidiSongs.save". A missing list is created empty. A copy of a
// damaged one is set aside under another name, so that no song is lost beyond repair, and every song that
// it still names stays listed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "song/song_entry.h"

namespace song {

struct ImportedSong {
    std::string songName;
    std::string fileName;
    bool splitted_to_piano = false;
};

/// "userSongs/song7.sav"
std::string importedSongPath(std::uint64_t number);
bool isImportedSongPath(std::string_view path);

/// The menu's rows for the imported songs, newest first.
std::vector<SongEntry> load_existing_arrayfrom_local_file();

// Both return false when the list could not be written; it is then as it was.

[[nodiscard]] bool listImportedSong(const ImportedSong& song);
/// The song's file and its progress stay.
[[nodiscard]] bool unlistImportedSong(std::string_view fileName);

}  // namespace song
