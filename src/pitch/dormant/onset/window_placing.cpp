/*
 * Looks for a place where a whole transform window fits between a note's attack and the buffer's
 * end. One way starts from a known onset and, when room is short, hands over the inputs the buffer
 * can still give. The other finds the first loud sample itself and may halve the decimation in
 * `shape` to make the window fit. Where they give up for lack of room, they set
 * skip_searching_pick for later searches.
 */
#include "pitch/dormant/onset/window_placing.h"

#include <algorithm>

namespace pitch {
namespace {

int last_sample_possible_to_fft(const WaveReader& reader, const TransformShape& shape) {
    constexpr int margin = 4;
    return lengthOf(reader.samples()) - shape.span() - margin;
}

bool scanToLoudSample(WaveReader& reader, int count) {
    constexpr int stride = 4;
    for (int scanned = 0; scanned < count && !reader.atEnd(); scanned += stride) {
        reader.skip(stride - 1);
        if (reader.read() > pick_up_amp) return true;
    }
    return false;
}

}  // namespace

WindowRoom has_peak_and_ready_to_fft(WaveReader& reader, const TransformShape& shape, SearchStart& start) {
    reader.settle_buffer_on_threshold_pos(start.position_buffer_passed_threshold);
    if (reader.position() <= last_sample_possible_to_fft(reader, shape)) return {.fits = true};
    start.skip_searching_pick = true;
    WindowRoom room{.tail = shape.fill_fft_generator(reader.samples(), reader.position() - 1)};
    // The last of 100 inputs at a decimation of 4 lies 396 samples after the first, so the reader
    // stops just past it.
    reader.skip((static_cast<int>(room.tail.size()) - 1) * shape.shorten_smprt);
    room.remain_to_skip_start_buffer = lengthOf(reader.samples()) - reader.position();
    return room;
}

bool search_first_wave_loud(WaveReader& reader, TransformShape& shape, int wished, SearchStart& start) {
    constexpr int roomForTheWalk = 100;
    int lastStart = last_sample_possible_to_fft(reader, shape);
    const auto halveIfLate = [&] {
        if (reader.position() <= lastStart || shape.shorten_smprt == 1) return false;
        shape.shorten_smprt /= 2;
        lastStart = lengthOf(reader.samples()) - shape.span();
        return true;
    };
    const auto isHopelesslyLate = [&] {
        if (!halveIfLate() || reader.position() <= lastStart) return false;
        shape.restore_smprt(wished);
        start.skip_searching_pick = true;
        return true;
    };

    if (isHopelesslyLate() || !scanToLoudSample(reader, lastStart)) return false;
    // Stays 100 samples short of the last start, to leave room for the walk to the crossing. With
    // a last start of 3000, a loud sample at 2500 and an attack of 600, this gives 2900 and not
    // 3100.
    const int afterAttack =
        std::min(lastStart - roomForTheWalk, reader.position() + spectralNote(wished).attackSamples);
    if (isHopelesslyLate()) return false;
    reader.seek(std::max(reader.position(), afterAttack));
    reader.walkToRisingCrossing();
    if (reader.position() <= lastStart || halveIfLate()) return true;
    start.skip_searching_pick = true;
    return false;
}

}  // namespace pitch
