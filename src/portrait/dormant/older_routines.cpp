/*
 * Picks lanes and notes for tiles, and judges presses on a wrong tile. The lane functions take
 * their randomness from the caller's Draw, while the press check reads the engine's fingers and
 * pause button.
 */
#include "portrait/dormant/older_routines.h"

#include <algorithm>
#include <array>

#include "app/global.h"
#include "portrait/status.h"
#include "runtime/engine.h"

namespace portrait {

int chooseNotOld(int last, const Draw& draw) {
    constexpr int lanes = 4;
    // The offset is 1 to 3, so it cannot come back to `last`: from lane 2 it reaches 3, 0 or 1.
    return (last + 1 + draw(lanes - 1)) % lanes;
}

int chooseNotOldOld(int last, int beforeLast, const Draw& draw) {
    std::array<int, 2> others{};
    int found = 0;
    for (int lane = 0; lane < 4 && found < 2; ++lane) {
        // If both lanes are the same, three qualify but only the lowest two are offered.
        if (lane != last && lane != beforeLast) others[found++] = lane;
    }
    return others[draw(2)];
}

int chooseNotOlderPlace(int last, int beforeLast, int lanes, const Draw& draw) {
    const auto taken = [&](int lane) { return lane == last || lane == beforeLast; };
    int free = 0;
    // Counted first, since redrawing would never end with no lane free, as with two lanes both
    // taken.
    for (int lane = 0; lane < lanes; ++lane) free += taken(lane) ? 0 : 1;
    int lane = draw(lanes);
    // With every lane taken, any will do.
    while (free > 0 && taken(lane)) lane = draw(lanes);
    return lane;
}

int chooseNotOlderPlace(int last, int beforeLast, const Draw& draw) {
    return chooseNotOlderPlace(last, beforeLast, app::global.columnsPortraitGame, draw);
}

int findNoteOfSection(const song::Section& section, int channel) {
    constexpr int noNote = 26;
    int highest = -1;
    for (const song::SongEvent& record : section.records) {
        if (record.isNoteOn() && record.eventChannel == channel) highest = std::max(highest, record.note());
    }
    return highest < 0 ? noNote : highest;
}

void checkIfPressedWrong(oGame_Portrait& game, int tile) {
    constexpr int fingers = 3;
    const oPausePortrait* pause = runtime::find<oPausePortrait>();
    for (int i = 0; i < fingers; ++i) {
        const runtime::Finger& finger = runtime::input().finger(i);
        if (!finger.pressed) continue;
        // A press on the pause button ends the check for the remaining fingers too.
        if (pause && pause->box() && pause->box()->contains(finger.gui)) return;
        if (game.inst[tile].box().contains(finger.gui) && game.isGameStarted)
            return game.pressedWrongTile(tile);
    }
}

}  // namespace portrait
