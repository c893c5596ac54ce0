// The shared values of the tiles game.
#pragma once

namespace portrait {

struct Globals {
    /// The background: 0 cross-fades between two pictures, 1 to 5 show one each.
    int skinTiles = 0;
    /// The bombs look in place of the tiles look.
    bool isToCircle = false;

    // Turning the device before the first hit starts the song again: once it has been held upright, and
    // not sooner than a while after the last time.
    double time_rotated = -1000;  ///< seconds
    bool ready_to_rotate = false;
};

inline Globals global;

}  // namespace portrait
