// Routines of the older portrait menu that still work on what the game has, though no screen calls them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/draw/sprite.h"
#include "song/song_entry.h"

namespace catalogue {

/// A category's label in the current language, ready to draw. A key that the table lacks comes back as it is.
std::string fitCategory(std::string_view key);

/// A song as the older menu listed it: composer and title in Hebrew, in typing order.
struct OldSongRecord {
    std::string composer;
    std::string title;
    std::string fileName_Text{song::noText};
    std::string fileName;

    bool operator==(const OldSongRecord&) const = default;
};
using OldSongs = std::vector<OldSongRecord>;

/// Songs of the Hebrew tradition. The catalogue no longer has their files.
OldSongs listSongs_israel();
/// Classical pieces that the catalogue still holds.
OldSongs listSongs_classic();

/// The first record with this composer; -1 when there is none.
int findIndexItem(const OldSongs& songs, std::string_view composer);

/// A tab of the older category bar: two lines of label, and a flag.
struct OldCategory {
    std::string upperLine;
    std::string lowerLine;
    runtime::Sprite flag;
};

std::vector<OldCategory> songCategories();
/// The first two of them.
std::vector<OldCategory> sc_arrayComposers();

/// Which game buttons a song row offers. The tiles game was offered for every song.
struct PlayButtons {
    bool enableWatch, enablePractice, enableMaster, enableTileGame;
};
PlayButtons createPlayButton_ZUB(const song::SongEntry& entry);

}  // namespace catalogue
