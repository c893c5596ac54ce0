// The songs that have come from the server, and their versions in "new_files_list.ini".
#pragma once

#include <string_view>

#include "ads/network/server_files.h"

namespace ads {

bool isUpToDate(const NewFile& file);
/// Some version of it has been downloaded.
bool isStored(const NewFile& file);
/// The game includes a file of this name, or the player has one that no update has put there.
bool wouldTakeAnotherFilesPlace(const NewFile& file);
/// False, with the earlier version left as it was, when the bytes are no MIDI file or cannot be written.
[[nodiscard]] bool storeDownloadedSong(const NewFile& file, std::string_view bytes);

}  // namespace ads
