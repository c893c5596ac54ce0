// The ways into and out of the two pause stages. The controls of the paused game sleep while it runs.
#pragma once

#include "game/scene.h"

namespace game {

void openFirstStage(Scene& scene);
void openSecondStage(Scene& scene);
/// Leaves both stages, with every list closed and every pick in force.
void resume(Scene& scene);

/// The banner comes back with the music, except in the master level, which needs the player's whole
/// attention.
void showBanner();
/// The same on resuming play, and only where a banner has loaded to be shown.
void showLoadedBanner();

void re_activate_buttons_when_paused();

/// The channel list or the instrument grid covers the screen, and the other controls step aside.
bool isPickerOpen();
/// A press here is meant for the open list of transpositions, which lies over the top right buttons.
bool isUnderTransposeList(runtime::Point at);

}  // namespace game
