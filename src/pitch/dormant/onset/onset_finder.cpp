/*
 * Steps an envelope through the recording and reports an onset where its second difference passes
 * a threshold. From then on the largest second difference is tracked until the first negative one,
 * and that peak sets what a repeated note must exceed. The envelope carries over from call to
 * call, so the order in which buffers are given matters.
 */
#include "pitch/dormant/onset/onset_finder.h"

#include <algorithm>

namespace pitch {

std::optional<int> OnsetFinder::find_energy_increase(WaveReader& reader, bool isRepeatingNote) {
    constexpr double decayPerBuffer = 0.75;
    const double threshold = std::max(threshold_dif2_, isRepeatingNote ? threshold_repeat_note_ : 0);
    while (!reader.atEnd()) {
        envelope_ = nextEnvelope(reader);
        if (envelope_.dif2 <= threshold) continue;
        max_dif2_last_pick_ = envelope_.dif2;
        after_negative_dif2_ = false;
        next_step_complete_calculate_ = 2;
        onset_ = reader.position();
        return onset_;
    }
    // A raised threshold of 0.02 becomes 0.015 after a buffer without an onset, and returns to the
    // base once it is no longer above it.
    threshold_repeat_note_ =
        threshold_repeat_note_ > threshold_dif2_ ? threshold_repeat_note_ * decayPerBuffer : threshold_dif2_;
    return {};
}

void OnsetFinder::step(Samples samples) {
    if (next_step_complete_calculate_ == 0) return;
    if (--next_step_complete_calculate_ == 0) just_calculate_energy_changes(samples, onset_);
}

void OnsetFinder::just_calculate_energy_changes(Samples samples, int position) {
    for (WaveReader reader(samples, position); !reader.atEnd();) {
        envelope_ = nextEnvelope(reader);
        peakEndsAt(envelope_.dif2);
    }
}

void OnsetFinder::update_peak_and_find_negative_in_new_buffer(WaveReader& reader) {
    while (!reader.atEnd()) {
        const Envelope next = nextEnvelope(reader);
        if (peakEndsAt(next.dif2)) return;
        envelope_ = next;
    }
}

Envelope OnsetFinder::nextEnvelope(WaveReader& reader) const {
    reader.skip(Envelope::skip_samples);
    return envelope_.after(reader.read());
}

// Gives true just once for an onset, at the first negative value. After that the peak stays closed
// until find_energy_increase opens it again.
bool OnsetFinder::peakEndsAt(double dif2) {
    if (after_negative_dif2_) return false;
    max_dif2_last_pick_ = std::max(max_dif2_last_pick_, dif2);
    after_negative_dif2_ = dif2 < 0;
    if (after_negative_dif2_) update_threshold_repeat_note();
    return after_negative_dif2_;
}

void OnsetFinder::update_threshold_repeat_note() {
    constexpr double shareOfLastPeak = 0.6;
    threshold_repeat_note_ = shareOfLastPeak * max_dif2_last_pick_;
}

}  // namespace pitch
