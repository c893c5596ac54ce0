// What is in force when a song's first note sounds.
#pragma once

#include "song/song_event.h"

namespace song {

/// The tempo of a song that names none, and the one for which song speeds are given.
constexpr double standardTempo = 120;
/// A song is played no slower and no faster than these, whatever its file says: a learner can follow neither
/// a beat that lasts half a minute nor a song that passes in a frame.
constexpr double slowestTempo = 10;
constexpr double fastestTempo = 400;

struct Opening {
    double tempo = standardTempo;  ///< beats per minute
    int sharps = 0;                ///< flats as a negative count
    int numerator = 4;
    int denominator = 4;
    bool pedalDown = false;
};

Opening findOpening(const Records& records);

}  // namespace song
