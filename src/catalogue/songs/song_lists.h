// The lists that are put together from the catalogue in use and the imported songs.
#pragma once

#include <string>
#include <string_view>

#include "app/storage/settings.h"
#include "catalogue/songs/catalogue.h"

namespace catalogue {

/// The imported songs, newest first, and then the catalogue's in the order of its tabs.
Songs all_listSongs_zub();

Songs listSongs_favorites(const app::Settings& settings);

/// The songs whose title or composer, in the current language, holds the text in any letter case.
/// An empty text finds none.
Songs listSongs_search(std::string_view typed);

/// The line under a song's title, ready to draw.
std::string composerLine(const song::SongEntry& entry);

}  // namespace catalogue
