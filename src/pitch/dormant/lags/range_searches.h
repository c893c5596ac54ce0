// Searches for the awaited note's period in the part of a buffer that follows an onset.
#pragma once

#include <optional>

#include "pitch/correlation.h"

namespace pitch {

/// Where the searches begin; they move it as they go.
struct SearchStart {
    int position_buffer_passed_threshold = 0;  ///< the onset, in samples
    bool skip_searching_pick = false;  ///< the onset came too late in its buffer: measure from the start
};

/// The interpolated strongest lag from `first` up to but not including `end`, unless it is at an edge.
std::optional<double> get_frequency_lag_range(const Correlation& correlation, int first, int end,
                                              int step = 1);

enum class PeriodSearch { found, notFound, bufferTooShort };

/// Looks for five windows in a row whose period is within a semitone of the note's.
PeriodSearch get_autoCorr_freq(Samples samples, int wished, SearchStart& start);

/// The period within two semitones of the note's, from thirty products spread over the buffer's tail.
std::optional<double> get_autoCorr_yin_freq(Samples samples, int wished, SearchStart& start);

}  // namespace pitch
