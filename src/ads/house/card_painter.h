// How a card looks as a banner and as a whole screen.
#pragma once

#include "ads/house/cards.h"
#include "runtime/draw/canvas.h"

namespace ads {

void drawBanner(runtime::Canvas& canvas, const Card& card, const runtime::Rect& box);

/// The picture floats, and the words arrive, with the seconds for which the card has been up.
void drawPoster(runtime::Canvas& canvas, const Card& card, runtime::Size screen, double seconds);

}  // namespace ads
