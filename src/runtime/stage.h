// How the room is shown: the logical screen, its background, and the views that look into the room.
#pragma once

#include <array>
#include <vector>

#include "runtime/colour.h"
#include "runtime/geometry.h"

namespace runtime {

/// A camera and its view port.
struct View {
    bool visible = false;
    Rect camera;  ///< the part of the room that is seen
    Rect port;    ///< where it is shown on the logical screen
};

struct Stage {
    /// The logical screen, which is also the GUI layer. It outlives a change of screen.
    Size surface{1920, 1080};
    /// Black again on every new screen.
    Colour background = colour::black;
    /// Drawn in this order, and all hidden on every new screen.
    std::array<View, 8> views;

    /// The visible views that have an area. Without any, the room is shown as it is.
    std::vector<View> shownViews() const;
    /// Through the view under the point; where ports overlap, the higher-numbered one wins.
    Point toRoom(Point onScreen) const;
    /// Through the highest-numbered view that sees the area.
    Rect toScreen(const Rect& inRoom) const;
};

}  // namespace runtime
