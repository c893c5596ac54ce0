// Choosing a song: its entry and the level decide how the next game starts.
#pragma once

#include "app/game_level.h"
#include "app/text/fitted_name.h"
#include "song/song_entry.h"

namespace song {

/// Sets the level and the song globals. The file is not read before a game starts.
void selectSongGlobals(const SongEntry& entry, app::GameLevel level, double blockLengthFactor = 1);

/// The song's title in the current language: an imported song's as it was typed, a catalogue song's as the
/// dictionary gives it, ready to draw.
app::ShownName titleOf(const SongEntry& entry);
/// The same, ready to draw.
std::string shownTitle(const SongEntry& entry);

/// Whether the chosen song is one of the player's own, from whichever list it was started.
bool isImported();

}  // namespace song
