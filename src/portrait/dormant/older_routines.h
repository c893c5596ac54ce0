// Older ways of choosing a tile's lane and note, and of judging a press on the wrong tile. The game uses
// none of them at present.
#pragma once

#include <functional>

#include "portrait/tiles_game.h"

namespace portrait {

/// Picks from 0 to n - 1.
using Draw = std::function<int(int n)>;

/// A lane of the four other than the last one.
int chooseNotOld(int last, const Draw& draw);
/// For two different lanes of the four, one of the two others.
int chooseNotOldOld(int last, int beforeLast, const Draw& draw);
/// A lane of `lanes` that differs from both.
int chooseNotOlderPlace(int last, int beforeLast, int lanes, const Draw& draw);
/// The same among the lanes that the game is set up for.
int chooseNotOlderPlace(int last, int beforeLast, const Draw& draw);
/// The highest note that the section strikes on the channel, or 26 when it strikes none.
int findNoteOfSection(const song::Section& section, int channel);

/// A press on this tile, other than the one to tap, costs a heart once the game has started.
void checkIfPressedWrong(oGame_Portrait& game, int tile);

}  // namespace portrait
