// A song of the list that is shown, with what the player has achieved in it.
#pragma once

#include "app/storage/progress.h"
#include "song/song_entry.h"

namespace catalogue {

struct ListedSong {
    song::SongEntry entry;
    app::SongProgress progress;
};

}  // namespace catalogue
