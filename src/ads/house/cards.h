// The house ads' subjects: one card for each way to play the game.
#pragma once

#include <string_view>

#include "runtime/colour.h"
#include "runtime/draw/sprite.h"

namespace ads {

struct Card {
    std::string_view titleKey;
    std::string_view lineKey;
    runtime::Sprite icon;
    runtime::Sprite picture;
    runtime::Colour light;
    runtime::Colour dark;
};

/// The cards come round in turn, so any number names one.
const Card& cardNumber(int number);

}  // namespace ads
