// How the older portrait menu filled its list and its category bar. It builds them from the live rows and
// tabs, so that what it shows behaves as the menu does today.
#pragma once

#include "catalogue/dormant/older_menu.h"
#include "catalogue/screen/menu.h"

namespace catalogue {

/// The older record as an entry of today's catalogue, which keeps every other value at its start.
song::SongEntry toSongEntry(const OldSongRecord& record);

/// Its two lists: 0 the songs of the Hebrew tradition, 1 the favourites. Any other is empty.
Songs array_all_songs_details(int list);

/// The rows of these songs, scrolled as the category shown was left.
void createItemSongsFromArray(Menu& menu, Songs songs);

/// Puts the older bar of seven tabs, each with its flag, in place of the catalogue's tabs, and shows the
/// list of the category in use.
void createCategories_old(Menu& menu);

/// The songs of the first tab that were marked as new releases.
void listSongs_recent(Menu& menu);

/// Ends the tiles game that the older menu played inside itself, with its tiles, and the keyboard.
void newSelectionDestroyer();

}  // namespace catalogue
