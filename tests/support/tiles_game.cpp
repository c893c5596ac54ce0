/*
 * Drives the tiles game through taps and frames, as a player would. Both constructors reach the
 * menu first and then share open; the later calls look up the running game through controller or
 * the last frame through look.
 */
#include "support/tiles_game.h"

#include <algorithm>
#include <stdexcept>

#include "app/rooms.h"
#include "app/storage/settings.h"
#include "portrait/status.h"
#include "song/import/import.h"
#include "song/import/imported_list.h"

namespace test {

TilesGame::TilesGame(const TempFolder& data, const std::string& midi, Kind kind) : Game(data, kind) {
    reachMenu();
    if (!song::upload_new_file_dialog("Tune.mid", data.write("Tune.mid", midi))) {
        throw std::runtime_error("the song was refused");
    }
    open(song::importedSongPath(0));
}

TilesGame::TilesGame(const TempFolder& data, const BuiltIn& song) : Game(data) {
    reachMenu();
    open(song.path);
}

void TilesGame::open(const std::string& path) {
    // Either outcome ends the wait, so open also returns normally when a dialog has come up
    // instead of the game; controller throws if no game is there.
    play("tiles", path);
    // A song that cannot be played leaves the menu open, with a message.
    if (!runUntil([&] { return screen() == app::rm_GAME_PORTRAIT || !dialogs.unanswered.empty(); }))
        throw std::runtime_error("the tiles game did not open");
    run(2);
}

portrait::oGame_Portrait& TilesGame::controller() const {
    auto* game = portrait::handler();
    if (!game) throw std::runtime_error("no tiles game is open");
    return *game;
}

bool TilesGame::tapNextTile(int finger) {
    constexpr double clearOfTheTop = 160;
    const auto tile = look().tile;
    if (!tile || tile->bottom() < clearOfTheTop || tile->y > look().size.height) return false;
    // The lowest part of the tile that lies on the screen, clear of the top corner.
    const double bottom = std::min(tile->bottom(), look().size.height) - 10;
    // A tile from 1700 to 2100 on a screen 1920 high is tapped at 1910; max keeps the tap at least
    // 5 below the tile's top edge.
    tap({tile->centre().x, std::max(bottom, tile->y + 5)}, finger);
    return true;
}

bool TilesGame::playToWin(int mostFrames) {
    // A turn that taps runs two frames, so mostFrames limits the turns of this loop.
    for (int frame = 0; frame < mostFrames && !has("oYouWin"); ++frame) {
        if (!tapNextTile()) run();
    }
    return has("oYouWin");
}

void TilesGame::tapBeside() {
    const portrait::oGame_Portrait& game = controller();
    const portrait::ob& active = game.activeTile();
    // At most three lanes are taken, so the search ends at lane 3 at the latest: columns 1, 0 and
    // 2 leave 3.
    std::vector<int> taken{active.column};
    if (active.myID > 0) taken.push_back(game.inst[active.myID - 1].column);
    if (active.next >= 0) taken.push_back(game.inst[active.next].column);
    int lane = 0;
    while (std::ranges::find(taken, lane) != taken.end()) ++lane;
    // Keeps the tap 300 away from the top and bottom; clamp needs a screen at least 600 high for
    // that.
    const double y = std::clamp(active.y - active.height / 2, 300.0, look().size.height - 300);
    tap({(lane + 0.5) * active.width, y});
}

int TilesGame::fullHearts() const {
    const auto* bar = controller().statusBar.get();
    return bar ? bar->fullCount() : 0;
}

double TilesGame::stored(std::string_view key) const {
    // Looks under the first imported song, so it goes with the constructor that imports one.
    return app::Settings{}.number(song::importedSongPath(0), key);
}

}  // namespace test
