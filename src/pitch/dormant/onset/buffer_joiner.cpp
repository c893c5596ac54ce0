/*
 * Keeps a copy of one buffer, appends the next and has the joined recording analysed as a whole,
 * so demand_connect_buffer must come first.
 */
#include "pitch/dormant/onset/buffer_joiner.h"

#include <algorithm>

#include "pitch/dormant/onset/window_placing.h"
#include "pitch/dormant/spectrum/spectral_rater.h"
#include "pitch/sample_store.h"

namespace pitch {

void BufferJoiner::demand_connect_buffer(Samples buffer) {
    WaveReader reader(buffer);
    while (!reader.atEnd() && reader.smp() < pick_up_amp) reader.read();
    // This is just past the first sample that reaches pick_up_amp, or the end if none does. The
    // envelope is followed from here when the note is not confirmed.
    pos_found_energy_ = reader.position();
    joined_.assign(buffer.begin(), buffer.end());
    connect_buffers_ = true;
}

bool BufferJoiner::use_connected_buffers(Samples buffer, int wished, SearchStart& start,
                                         OnsetFinder& onsets) {
    connect_buffers_ = false;
    joined_.insert(joined_.end(), buffer.begin(), buffer.end());
    joined_.resize(std::min(lengthOf(joined_), SampleStore::capacity));
    const bool confirmed = fft_and_analize(joined_, wished, start);
    if (confirmed) {
        onsets.resetEnvelope();
    } else {
        onsets.just_calculate_energy_changes(joined_, pos_found_energy_);
    }
    return confirmed;
}

}  // namespace pitch
