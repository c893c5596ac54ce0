// A catalogue of songs in their categories, and its JSON form.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "song/song_entry.h"

namespace catalogue {

using Songs = std::vector<song::SongEntry>;

/// Tab 0 is blank, and lies under the tab of the imported songs. The next one shows every song.
constexpr int categoryAllSongs = 1;

/// One tab of the menu. Its place in the catalogue is its category code.
struct Category {
    std::optional<std::string> date;         ///< a small line above the name
    std::string name;                        ///< a translation key
    std::optional<std::string> description;  ///< shown while the tab is selected
    Songs songs;

    /// The first two tabs have no songs of their own, only a stand-in.
    bool holdsSongs() const { return !songs.empty() && songs.front().composer != "test"; }

    bool operator==(const Category&) const = default;
};

struct Catalogue {
    double version = 0;
    std::vector<Category> categories;

    bool operator==(const Catalogue&) const = default;
};

/// Empty when the text is not a whole catalogue.
std::optional<Catalogue> parseCatalogue(std::string_view text);
/// On one line.
std::string toJson(const Catalogue& catalogue);

}  // namespace catalogue
