// Finds where a note starts, from the second difference of the recording's envelope.
#pragma once

#include <optional>

#include "pitch/dormant/onset/wave_reader.h"
#include "pitch/envelope.h"

namespace pitch {

class OnsetFinder {
public:
    static constexpr double desktopThreshold = 0.005;
    static constexpr double phoneThreshold = 0.001;

    explicit OnsetFinder(double threshold_dif2 = desktopThreshold)
        : threshold_dif2_(threshold_dif2), threshold_repeat_note_(threshold_dif2) {}

    /// What a repeated note must pass: it rises with each onset's peak, and sinks in buffers without one.
    double threshold_repeat_note() const { return threshold_repeat_note_; }

    /// Follows the reader's next sample.
    void get_mic_dif_dif2(WaveReader& reader) { envelope_ = envelope_.after(reader.read()); }

    /// The position just after the next onset. Finding one starts the tracking of its peak.
    std::optional<int> find_energy_increase(WaveReader& reader, bool isRepeatingNote);

    /// Call once a frame: two frames after an onset, follows the rest of its buffer.
    void step(Samples samples);

    /// Follows the envelope from `position` to the end, tracking the last onset's peak.
    void just_calculate_energy_changes(Samples samples, int position);

    /// Follows the envelope only until that peak is over, so that a search can go on from there.
    void update_peak_and_find_negative_in_new_buffer(WaveReader& reader);

    void resetEnvelope() { envelope_ = {}; }

private:
    Envelope nextEnvelope(WaveReader& reader) const;
    bool peakEndsAt(double dif2);
    void update_threshold_repeat_note();

    Envelope envelope_;
    double threshold_dif2_;
    double threshold_repeat_note_;
    double max_dif2_last_pick_ = 0;
    bool after_negative_dif2_ = true;
    int onset_ = 0;
    int next_step_complete_calculate_ = 0;
};

}  // namespace pitch
