// What is in force when a song's first note sounds.
#pragma once

#include "song/song_event.h"

namespace song {

/// The tempo of a song that names none, and the one for which song speeds are given.
constexpr double standardTempo = 120;

struct Opening {
    double tempo = standardTempo;  ///< beats per minute
    int sharps = 0;                ///< flats as a negative count
    int numerator = 4;
    int denominator = 4;
    bool pedalDown = false;
};

Opening findOpening(const Records& records);

}  // namespace song
