// What the Fourier transform tells of a recording: its pitch, and where it repeats itself.
#pragma once

#include "sounds/signal.h"

namespace sounds {

/// The fundamental, in hertz, of a note that is known to lie near `expected`.
double measureFrequency(Excerpt note, double expected);

/// For each place at which `pattern` fits into `signal`, how alike the two are there: 1 for the same shape.
Signal likenessOf(Excerpt pattern, Excerpt signal);

}  // namespace sounds
