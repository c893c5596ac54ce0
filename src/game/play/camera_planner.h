// The automatic camera of the practice and master levels: it plans the pan or the widening that brings
// the coming notes into view before their tiles land. The camera carries the plan out, and is never narrowed.
#pragma once

#include <optional>
#include <span>

#include "game/strip/tile.h"
#include "keyboard/camera/range_box.h"

namespace game {

class CameraPlanner {
public:
    CameraPlanner(std::span<const Tile> tiles, const keyboard::RangeBox& view, keyboard::CameraPlan& plan,
                  bool isGameStarted)
        : tiles_(tiles), view_(view), plan_(plan), isGameStarted_(isGameStarted) {}

    /// Plans for what follows a finished tile; before the start, for that tile too. It changes nothing
    /// while the coming notes are in view, so it may be called freely. True when it widens about the centre.
    bool autoMoveCamera(const Tile& finished);
    /// The lighter plan after a transposition: a pan only, from this tile on.
    void autoMoveCamera_include_current(const Tile& next);
    /// Pans to a key that the song is waiting for, once the camera has come to rest without showing it.
    void showAwaited(const Tile& tile);

private:
    enum class Side { left, right };

    /// A stretch of the keyboard.
    struct Extent {
        double left;
        double right;

        double width() const { return right - left; }
        void cover(const Extent& other);
    };

    /// The tiles from `begin` up to `end`.
    struct Lookahead {
        int begin;
        int end;
    };

    struct Gathering {
        Extent extent;
        double excess = 0;  ///< by which a single bunch is wider than the view
    };

    int count() const { return static_cast<int>(tiles_.size()); }
    Extent extentOf(int id) const;
    bool isChordUnfinished(const Tile& tile) const;
    Lookahead lookahead(const Tile& tile, int skipped, int depth) const;

    bool autoMoveCamera_check_stretch_urgent_mult(int first);
    void stretchUrgently(Side side, Extent needed, int furtherId);
    std::optional<Side> sideOutOfView(Lookahead ahead) const;
    Gathering gather(Lookahead ahead, double room) const;
    void panTo(Side side, Extent notes);

    std::span<const Tile> tiles_;
    keyboard::RangeBox view_;
    keyboard::CameraPlan& plan_;
    bool isGameStarted_;
};

}  // namespace game
