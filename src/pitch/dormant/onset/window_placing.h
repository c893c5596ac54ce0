// Places a transform window after a note's attack, or finds that the buffer has no room for one.
#pragma once

#include <vector>

#include "pitch/dormant/lags/range_searches.h"
#include "pitch/dormant/onset/wave_reader.h"
#include "pitch/dormant/spectrum/spectral_note.h"

namespace pitch {

constexpr int pick_up_amp = 100;  ///< a sample above this is no longer background noise

struct WindowRoom {
    bool fits = false;
    std::vector<double> tail;             ///< when it does not: the inputs that this buffer could give
    int remain_to_skip_start_buffer = 0;  ///< and the samples left after them
};

/// Moves the reader to the rising zero crossing after the onset.
WindowRoom has_peak_and_ready_to_fft(WaveReader& reader, const TransformShape& shape, SearchStart& start);

/// Moves the reader to a rising zero crossing after the first loud sample and its attack, halving the
/// decimation where the window would not fit. False when nothing is loud or there is no room.
bool search_first_wave_loud(WaveReader& reader, TransformShape& shape, int wished, SearchStart& start);

}  // namespace pitch
