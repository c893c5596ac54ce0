// A read position in a recording, which walks from zero crossing to zero crossing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pitch/samples.h"

namespace pitch {

class WaveReader {
public:
    explicit WaveReader(Samples samples, int position = 0) : samples_(samples) { seek(position); }

    Samples samples() const { return samples_; }
    int position() const { return position_; }  ///< of the next sample; always within the recording
    int smp() const { return smp_; }            ///< the sample last read
    bool atEnd() const { return position_ == lengthOf(samples_); }

    void seek(int position);
    void skip(int count) { seek(position_ + count); }
    int read();  ///< silence at the end

    /// Stops on the first sample after a negative run, or just short of the end.
    void walkToRisingCrossing();
    void settle_buffer_on_threshold_pos(int onset);

    void fetch_first_positive();
    /// Crosses one cycle from its rising zero crossing, and gives its peak.
    int fetch_first_low_passed_peak();
    /// The peak of the first whole cycle in the last `count` samples.
    int get_amp_of_fft_aproved(int count);

    /// The average peak of the next cycles; nothing unless more than half of them come before the end.
    std::optional<double> get_avgd_vol_after_fft(int cycles);
    /// Goes from `start` past the first run of loud cycles, and past the note's attack.
    void settle_buffer_on_mag_increase_pos(int start, int wished);

    /// Lists the whole recording, a sample a line.
    std::string print_created_buffer(std::string_view title);
    /// Lists the rest of the recording on one line, and rewinds.
    std::string print_recieved_buffer();

private:
    /// The bounded walks leave two samples unread.
    int bound() const { return lengthOf(samples_) - 2; }
    int crossPositiveHalf(int end);
    void crossNegativeHalf(int end);

    Samples samples_;
    int position_ = 0;
    int smp_ = 0;
};

}  // namespace pitch
