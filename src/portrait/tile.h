// A tile of the tiles game: one section of the song, as tall as the section lasts. It plays its
// section as it travels down, from the moment it is hit or from the moment it reaches the start line.
#pragma once

#include <cstddef>
#include <vector>

#include "runtime/geometry.h"
#include "song/section.h"

namespace portrait {

/// A tile at least this tall is held rather than tapped.
constexpr double longTile = 800;

struct ob {
    int myID = 0;
    std::size_t section = 0;  ///< in the song's sections; a song played twice names each one twice
    double myLength = 0;      ///< fileTicks
    double myOriginalSpriteHeight = 0;
    double height = 0;     ///< as laid out: the last tile may be cut shorter
    double yOriginal = 0;  ///< of the bottom edge; y is this plus the strip's move
    double y = 0;
    double x = 0;
    double width = 0;
    int column = 0;
    int next = -1;  ///< the tile above, or -1

    /// Per record, how far above the bottom edge the point lies at which it fires.
    std::vector<double> triggerArray;
    std::size_t pointer = 0;  ///< records fired
    bool isTriggered = false;
    double yHit = -1;
    bool semi_auto_triggered = false;
    double yhit_auto = 0;
    bool toCheckPointArray = false;
    bool isOverlapping = false;

    bool realActive = false;  ///< the controller has brought it to life
    bool active = false;      ///< it moves, fires and is drawn
    bool hidden = false;      ///< a hit tile that a pause has hidden
    double my_alpha = 1;
    double shrinkX = 0, shrinkY = 0;  ///< the half-size of the hit effect

    // The finger that hit a long tile, and the fill that follows it.
    int device_mouse_touched = -1;
    bool effect_touched = false;
    double y_touched = 0;
    double y_Hit = 0;
    double length_touched = 0;
    bool drew_compliment = false;

    // The bombs look.
    double bombSize = 0;  ///< 0 in the tiles look
    double angle = 0;     ///< turned toward the tile before it
    bool missed = false;
    runtime::Point prizeAt;
    double prizeAngle = 0;
    double prizeAlpha = 0;

    bool hasRecordsLeft() const { return pointer < triggerArray.size(); }
    bool isLong() const { return height >= longTile; }
    /// The touch area, which is also what is drawn: the tile, or the bomb that stands on its bottom edge.
    runtime::Rect box() const {
        if (bombSize > 0)
            return runtime::Rect::around({x + width / 2, y - bombSize / 2}, {bombSize, bombSize});
        return {x, y - height, width, height};
    }
};

using Tiles = std::vector<ob>;

}  // namespace portrait
