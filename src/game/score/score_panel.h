// The master level's result on the score screen: the points, three bars, and the button with the coins.
#pragma once

#include "game/score/result.h"
#include "runtime/draw/canvas.h"

namespace game {

/// The button with its caption.
constexpr runtime::Rect collectArea{1340, 200, 500, 290};

void drawScores_master(runtime::Canvas& canvas, const Result& result);
void drawCollectButton(runtime::Canvas& canvas, int coins, bool isCollected);
/// It blinks now and then, counted from the frame in which it first shows.
void drawCollectCaption(runtime::Canvas& canvas, int frame);

}  // namespace game
