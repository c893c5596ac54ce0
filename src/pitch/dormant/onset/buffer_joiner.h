// Keeps a buffer whose note began too late to be judged, and judges it together with the next.
#pragma once

#include <cstdint>
#include <vector>

#include "pitch/dormant/lags/range_searches.h"
#include "pitch/dormant/onset/onset_finder.h"

namespace pitch {

class BufferJoiner {
public:
    /// A buffer is kept: the next one belongs to `use_connected_buffers`.
    bool connect_buffers() const { return connect_buffers_; }

    void demand_connect_buffer(Samples buffer);

    /// True when the joined recording holds the note, searched for from the detector's own onset and
    /// skip flag in `start`, which the search moves as it goes. Otherwise `onsets` follows it to its end.
    bool use_connected_buffers(Samples buffer, int wished, SearchStart& start, OnsetFinder& onsets);

private:
    std::vector<std::int16_t> joined_;
    int pos_found_energy_ = 0;
    bool connect_buffers_ = false;
};

}  // namespace pitch
