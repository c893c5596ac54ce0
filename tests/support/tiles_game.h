// The tiles game on the scripted device, opened on a song that the test has made.
#pragma once

#include <string>

#include "portrait/tiles_game.h"
#include "support/game.h"

namespace test {

class TilesGame : public Game {
public:
    /// Imports the MIDI file, and opens it in the tiles game from its row.
    TilesGame(const TempFolder& data, const std::string& midi, Kind kind = Kind::phone);
    /// Opens one of the songs that come with the game, by its path in the catalogue.
    struct BuiltIn {
        std::string path;
    };
    TilesGame(const TempFolder& data, const BuiltIn& song);

    portrait::oGame_Portrait& controller() const;
    /// Taps the tile to tap next low down, as a player would; false when none waits on the screen.
    bool tapNextTile(int finger = 0);
    /// Taps each tile as it comes, until the win; false when it has not come in time.
    [[nodiscard]] bool playToWin(int mostFrames = 20000);
    /// Taps the empty lanes beside the tile to tap next.
    void tapBeside();
    int fullHearts() const;
    /// What the settings hold for the song.
    double stored(std::string_view key) const;

private:
    void open(const std::string& path);
};

}  // namespace test
