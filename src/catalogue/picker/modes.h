// The ways to play a song that the two mode pickers offer, and what choosing one leads to.
#pragma once

#include <vector>

#include "catalogue/list/listed_song.h"
#include "catalogue/start/start_game.h"

namespace catalogue {

struct Mode {
    GameChoice choice;
    std::string_view titleKey;
    std::string_view explanationKey;
    bool isLocked = false;  ///< until the song has been watched or practised
    bool hasMedal = false;
};

/// Watch, practice, master and real piano. Sheet music has no master level.
std::vector<Mode> modesOf(const ListedSong& song, bool withSheet);

/// Whether choosing the mode goes straight to its game, with no message box or request before it.
bool startsAtOnce(const Mode& mode);

/// Starts the game, or opens the message box that has to come first.
void choose(const Mode& mode);

}  // namespace catalogue
