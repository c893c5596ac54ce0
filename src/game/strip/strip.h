// The song as a strip of tiles that moves down past the keyboard. Song time is how far it has moved,
// `song::global.totalAddY`. Only the tiles of a small window, those near the screen, do any work.
#pragma once

#include <span>
#include <vector>

#include "game/strip/lines.h"
#include "game/strip/tile.h"
#include "game/strip/tile_builder.h"

namespace game {

class Strip {
public:
    /// Puts the song at its start.
    explicit Strip(TileStack stack);

    std::span<Tile> tiles() { return inst_; }
    std::span<const Tile> tiles() const { return inst_; }
    Tile& operator[](int id) { return inst_[id]; }
    const Tile& operator[](int id) const { return inst_[id]; }
    int numberOfBlocks() const { return static_cast<int>(inst_.size()); }
    bool isLast(const Tile& tile) const { return tile.myID == numberOfBlocks() - 1; }
    std::span<Tile> bunchOf(const Tile& tile);
    /// The tiles from the oldest that still matters up to those just above the screen.
    std::span<Tile> window();

    /// Where the first tile stood at the start.
    double topScreen() const { return inst_.front().yOriginal; }
    /// How far the strip moves until the top of its last tile meets the hit line.
    double length() const;
    /// The share of that way that is done, at most 1.
    double ratio() const;
    /// The last tile has gone by, and has nothing more to sound.
    bool hasRunOut() const;

    /// One frame's move, at the speed in force.
    void advance(double frameFactor);
    /// Room units a frame at 60 frames a second, as of the last move.
    double addy_fixed() const { return addy_fixed_; }
    /// Lets the window go of the tiles that are played and gone, and takes in those that come near.
    void set_min_max_indexes();

    /// The tile's next record if it has reached the line, which then counts as fired; else null.
    const song::SongEvent* takeDueRecord(Tile& tile, double line);

    /// Moves the song to another position, at the tempo in force there. What then lies below the
    /// firing line is passed over in silence.
    void seek(double position, double firingLine);
    /// Moves every tile to this many semitones from its note in the song.
    void transpose(int shift);

    /// The tile to be played next.
    int currently_active = 0;
    /// The tile that was last pressed or let by.
    int last_finished_note = -1;

private:
    std::vector<Tile> inst_;
    std::vector<Trigger> triggerList_;
    int minIndexToUpdate_ = 0;
    int maxIndexToUpdate_ = 0;
    double addy_fixed_ = 0;
};

/// The whole frames in which the strip, moving as in its last frame, covers the distance.
int framesToCover(double distance);

}  // namespace game
