// The shared values of the tiles game.
#pragma once

namespace portrait {

struct Globals {
    /// The background: 0 cross-fades between two pictures, 1 to 5 show one each.
    int skinTiles = 0;
    /// The bombs look in place of the tiles look.
    bool isToCircle = false;
};

inline Globals global;

}  // namespace portrait
