// Snaps the times of a song's records to a grid, so that notes played almost together fall together.
#pragma once

#include "song/song_event.h"

namespace song {

/// The grid's step in fileTicks. With a `grid` of 64 appTicks it is a thirty-second of a quarter note for
/// an imported song, and half of that for a built-in one.
double gridStep(double grid, double quarterTicks, bool imported);

/// Moves each record to the nearest multiple of `step`, and to the later one from half-way.
void quantise(Records& records, double step);

}  // namespace song
