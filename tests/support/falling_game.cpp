/*
 * Drives the falling-note game for tests: it brings a song to the screen, then finds and taps keys
 * by what is in view. Both constructors go through the menu, and the first imports its file there
 * before opening it. One player loop answers the keys that wait, the other follows the falling
 * tiles and taps in time; both stop at the score screen or when their rounds run out.
 */
#include "support/falling_game.h"

#include <algorithm>
#include <stdexcept>

#include "app/storage/settings.h"
#include "game/landscape_game.h"
#include "game/strip/lines.h"
#include "replay/keys_in_view.h"
#include "song/import/import.h"
#include "song/import/imported_list.h"

namespace test {

FallingGame::FallingGame(const TempFolder& data, std::string_view mode, const std::string& midi, Kind kind)
    : Game(data, kind) {
    reachMenu();
    if (!song::upload_new_file_dialog("Tune.mid", data.write("Tune.mid", midi))) {
        throw std::runtime_error("the song was refused");
    }
    play(mode, song::importedSongPath(0));
    run(2);
}

FallingGame::FallingGame(const TempFolder& data, std::string_view mode, const BuiltIn& song) : Game(data) {
    reachMenu();
    play(mode, song.path);
    run(2);
}

void FallingGame::start() {
    tapObject("oStartGame_ZUB");
    run();
}

void FallingGame::openOptions() {
    tapPause();
    tap({1780, 50});
}

const game::Scene& FallingGame::scene() const {
    const auto* controller = runtime::find<game::oGameLandscape>();
    if (!controller) throw std::runtime_error("no game is open");
    // Throws as well while the controller holds no scene.
    return controller->scene().value();
}

std::vector<int> FallingGame::waitingNotes() const {
    std::vector<int> notes;
    for (const auto& key : replay::keysInView()) {
        if (key.waiting) notes.push_back(key.note);
    }
    return notes;
}

runtime::Point FallingGame::placeOfKey(int note) const {
    for (const auto& key : replay::keysInView()) {
        if (key.note == note) return key.at;
    }
    throw std::runtime_error("key " + std::to_string(note) + " is out of view");
}

bool FallingGame::playToScore(int mostFrames, double secondsEach) {
    for (int frame = 0; frame < mostFrames && !has("oScore"); ++frame) {
        // Taps one waiting key a round and leaves the rest to the next. The tap runs two frames of
        // its own, so mostFrames counts rounds of up to three frames.
        if (const std::vector<int> notes = waitingNotes(); !notes.empty()) tapKey(notes.front());
        run(1, secondsEach);
    }
    return has("oScore");
}

bool FallingGame::playInTimeToScore(int mostFrames, double longestFrame) {
    constexpr double shortFrame = 1.0 / 60;
    for (int frame = 0; frame < mostFrames && !has("oScore") && !has("o_message_general"); ++frame) {
        // The next tile that the player has yet to press and that has not passed the band; the game presses
        // the introduction, and a bunch goes down with one of its keys.
        const game::Strip& strip = scene().strip;
        const game::Tile* next = nullptr;
        // Looks back 16 tiles, so one that counts as finished but is neither pressed nor past the
        // band is still found.
        for (const game::Tile& tile : strip.tiles().subspan(std::max(0, strip.last_finished_note - 16))) {
            if (tile.play.isTriggered || tile.is_introduction ||
                game::isBelow(tile.y(), game::accuracyLineBottom))
                continue;
            next = &tile;
            break;
        }
        // At least 1, as it is a divisor below.
        const double step = std::max(strip.addy_fixed(), 1.0);
        const double gap = next ? game::accuracyLineTop - next->y() : step * 60 * longestFrame;
        if (next && gap <= step && scene().keyOf(*next).isWaiting()) {
            // The press lands in the next frame, when the tile has moved one more step.
            tap(placeOfKey(next->noteOfSection));
            continue;
        }
        // Stops one step short of the band: a gap of 64 at 4 a frame gives 60 / 240 = 0.25
        // seconds. longestFrame must not be below 1/60, or the clamp has no valid range.
        run(1, std::clamp((gap - step) / (step * 60), shortFrame, longestFrame));
    }
    return has("oScore");
}

double FallingGame::stored(std::string_view key) const {
    // Reads the entry of the first imported song, so it tells nothing about a built-in one.
    return app::Settings{}.number(song::importedSongPath(0), key);
}

}  // namespace test
