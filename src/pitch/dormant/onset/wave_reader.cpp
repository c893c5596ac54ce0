/*
 * Moves a clamped position through the samples and keeps the last one read, whose sign tells the
 * walks which half of a wave they are in. A seek leaves that sample as it was, so a walk that
 * follows one has to read first. On top of these half-wave walks, the code measures cycle peaks,
 * waits for a loud enough level and lists samples as text.
 */
#include "pitch/dormant/onset/wave_reader.h"

#include <fmt/format.h>

#include <algorithm>

#include "pitch/dormant/spectrum/spectral_note.h"

namespace pitch {

void WaveReader::seek(int position) {
    position_ = std::clamp(position, 0, lengthOf(samples_));
}

int WaveReader::read() {
    smp_ = sampleAt(samples_, position_);
    skip(1);
    return smp_;
}

int WaveReader::crossPositiveHalf(int end) {
    int peak = smp_;
    while (smp_ >= 0 && position_ < end) peak = std::max(peak, read());
    return peak;
}

void WaveReader::crossNegativeHalf(int end) {
    while (smp_ < 0 && position_ < end) read();
}

void WaveReader::walkToRisingCrossing() {
    read();
    crossPositiveHalf(bound());
    crossNegativeHalf(bound());
}

void WaveReader::settle_buffer_on_threshold_pos(int onset) {
    seek(onset);
    walkToRisingCrossing();
}

void WaveReader::fetch_first_positive() {
    read();
    while (smp_ > 0 && !atEnd()) read();
    crossNegativeHalf(lengthOf(samples_));
}

int WaveReader::fetch_first_low_passed_peak() {
    const int peak = crossPositiveHalf(lengthOf(samples_));
    crossNegativeHalf(lengthOf(samples_));
    return peak;
}

int WaveReader::get_amp_of_fft_aproved(int count) {
    seek(lengthOf(samples_) - count);
    // The seek can land in the middle of a cycle, so the broken one is passed over before
    // measuring.
    fetch_first_positive();
    return fetch_first_low_passed_peak();
}

std::optional<double> WaveReader::get_avgd_vol_after_fft(int cycles) {
    double sum = 0;
    int count = 0;
    for (; count < cycles; ++count) {
        const int peak = crossPositiveHalf(lengthOf(samples_));
        crossNegativeHalf(bound());
        // A cycle that reaches the bound may be cut short and is not counted. Of five cycles,
        // three whole ones are enough for an average and two are not.
        if (position_ >= bound()) break;
        sum += peak;
    }
    if (2 * count <= cycles) return {};
    return sum / count;
}

void WaveReader::settle_buffer_on_mag_increase_pos(int start, int wished) {
    constexpr int cycles = 5;
    constexpr double low_pick_mag = 100;
    settle_buffer_on_threshold_pos(start);
    // Starting from 0 makes the loop measure at least once. Each round uses up to five cycles, and
    // an empty result ends the loop near the recording's end.
    std::optional<double> level = 0;
    while (level && *level < low_pick_mag) level = get_avgd_vol_after_fft(cycles);
    skip(spectralNote(wished).attackSamples);
}

std::string WaveReader::print_created_buffer(std::string_view title) {
    std::string text = fmt::format("{}\n", title);
    for (seek(0); !atEnd();) {
        read();
        text += fmt::format("a={}, position={}\n", smp_, position_);
    }
    return text;
}

std::string WaveReader::print_recieved_buffer() {
    std::string text = fmt::format("len_buffer={}\n", samples_.size_bytes());
    while (!atEnd()) text += fmt::format("{}, ", read());
    seek(0);
    return text;
}

}  // namespace pitch
