// The falling-note game on the scripted device, opened on a song that the test has made.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/scene.h"
#include "support/game.h"

namespace test {

class FallingGame : public Game {
public:
    /// Imports the MIDI file, and opens it in one of the replay tool's modes.
    FallingGame(const TempFolder& data, std::string_view mode, const std::string& midi,
                Kind kind = Kind::phone);
    /// Opens one of the songs that come with the game, by its path in the catalogue.
    struct BuiltIn {
        std::string path;
    };
    FallingGame(const TempFolder& data, std::string_view mode, const BuiltIn& song);

    /// Ends with the frame in which the start button has gone.
    void start();
    void tapPause() { tapObject("oPauseGame_ZUB"); }
    void openOptions();

    const game::Scene& scene() const;
    std::vector<int> waitingNotes() const;
    runtime::Point placeOfKey(int note) const;
    void tapKey(int note) { tap(placeOfKey(note)); }

    /// Presses waiting keys, and nothing else, until the score screen opens; false when it has not in time.
    [[nodiscard]] bool playToScore(int mostFrames = 5000, double secondsEach = 1.0 / 60);
    /// Presses each tile's key as the tile reaches the master level's scoring band, running frames of up
    /// to `longestFrame` while none is near; false when the score screen has not opened in time.
    [[nodiscard]] bool playInTimeToScore(int mostFrames, double longestFrame);
    /// What the settings hold for the song.
    double stored(std::string_view key) const;
};

}  // namespace test
