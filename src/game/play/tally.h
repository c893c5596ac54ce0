// The master level's judging of rhythm, and its counts.
#pragma once

#include "game/strip/tile.h"

namespace game {

enum class Rhythm { rhythmFarAway, rhythmNotAccurate, rhythmAccurate };

/// A press within this band around the accuracy line still earns its point.
constexpr double accuracyBandHeight = 90;

struct Tally {
    static constexpr int thumb_show_time = 60;

    /// Judges and counts a press on the tile where its bottom stands now.
    Rhythm checkyAccuracy_zub(Tile& pressed);

    int gamePoints = 0;
    int hitsAccurate = 0;
    int hitsNotAccurate = 0;
    int hitsFarAway = 0;
    /// Bunches missed since the last press.
    int counter_missed_notes = 0;
    /// The frames left of the thumbs-up for an accurate press.
    int thumb_up = 0;
};

}  // namespace game
