// The lines that a falling tile crosses, in room units from the top down. The last of them is the hit
// line `octave_y`, the keyboard's top edge.
#pragma once

#include "keyboard/layout.h"

namespace game {

using keyboard::octave_y;

/// Where the first tile stands when the song starts.
constexpr double startLine = 820;
constexpr double masterStartLine = 800;

/// The master level's tiles are to be pressed between these two.
constexpr double accuracyLineTop = 940;
constexpr double accuracyLineBottom = 970;
/// Midway between them the master level sounds the accompaniment.
constexpr double y_trigger_other_hand = (accuracyLineTop + accuracyLineBottom) / 2;

/// A position is the sum of thousands of small moves, and lands a hair beside the line that it should meet.
constexpr double hair = 1e-6;

constexpr bool hasReached(double y, double line) {
    return y >= line - hair;
}
constexpr bool isBelow(double y, double line) {
    return y > line + hair;
}

}  // namespace game
