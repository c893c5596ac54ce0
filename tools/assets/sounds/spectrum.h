// What the Fourier transform tells of a recording: its pitch, and where it repeats itself.
#pragma once

#include "sounds/signal.h"

namespace sounds {

enum class Tone {
    steady,    ///< A struck note: its pitch is where the power peaks.
    wavering,  ///< Under a vibrato the peak may be a side band: the pitch is the centre of the power.
};

struct Pitch {
    double frequency = 0;   ///< Of the fundamental, in hertz.
    double powerShare = 0;  ///< How much of the sound lies in the harmonics that tell of it.
};

/// Of a note that should lie near `expected`.
Pitch measurePitch(Excerpt note, double expected, Tone tone);

/// For each place at which `pattern` fits into `signal`, how alike the two are there: 1 for the same shape.
Signal likenessOf(Excerpt pattern, Excerpt signal);

}  // namespace sounds
