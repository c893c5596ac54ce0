// The last step from a chosen song to its game's screen. Locks, notices and waits lie before it.
#pragma once

#include "app/game_level.h"
#include "song/song_entry.h"

namespace catalogue {

/// One way to play a song.
struct GameChoice {
    song::SongEntry song;
    app::GameLevel difficultyOfButton = app::levelWatch;
    bool withSheet = false;
    bool onRealPiano = false;
};

/// Sets the song and play globals, and enters the falling-note game or the tiles game, by the level.
void startGame(const GameChoice& choice);

/// Stops what a game has left running, and takes back the choices that held for that game only.
void forgetLastGame();

}  // namespace catalogue
