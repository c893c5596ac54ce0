// How finely the tiles game cuts a song, and how tall its tiles are: short notes give short steps, and
// the smallest tile is kept between a comfortable tap and a screen's height.
#pragma once

#include <optional>

#include "song/song_event.h"

namespace portrait {

/// A tile is never shorter than this, nor taller, in room units, once the scale is settled.
constexpr double smallestTileLeast = 500;
constexpr double smallestTileMost = 800;

/// The average length in fileTicks of the notes above D3, outside the drums, that last at most a quarter
/// note. Empty when no note counts. A note that is never released is passed over.
std::optional<double> calc_avg_note_lengths(const song::Records& records, double quarterTicks);

/// The fraction of a quarter note at which the song is first cut, from the average note length.
double cutRatioFor(std::optional<double> averageTicks, double quarterTicks);

/// The cutting step to try once more when the smallest section came out too short or too tall; empty
/// when it is fine.
std::optional<double> recutRatio(double cutRatio, double smallestSection);

/// What the pixel scale is divided by, and the speed multiplied by, so that the smallest tile is
/// 500 to 800 units high. 1 when it is already.
double tileScaleCorrection(double smallestSection);

}  // namespace portrait
