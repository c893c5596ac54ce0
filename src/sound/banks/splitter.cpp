/*
 * Lays out a sample's loop so that the intro buffer ends on a whole copy of it and the loop buffer
 * begins at its start, which lets playback pass from one to the other without a jump. Anything
 * recorded after the loop's end is dropped.
 */
#include "sound/banks/splitter.h"

#include <algorithm>
#include <span>

namespace sound {
namespace {

using Samples = std::span<const std::int16_t>;

/// 50,000 bytes: an intro is filled to beyond this, and a loop buffer as near to it as copies go.
constexpr std::size_t min_samples = 25'000;

runtime::Pcm joined(Samples head, Samples loop, std::size_t copies) {
    runtime::Pcm buffer;
    buffer.reserve(head.size() + loop.size() * copies);
    buffer.insert(buffer.end(), head.begin(), head.end());
    for (std::size_t i = 0; i < copies; ++i) buffer.insert(buffer.end(), loop.begin(), loop.end());
    return buffer;
}

}  // namespace

runtime::SoundBuffers get_buffers_looping_instrument(runtime::Wav sample) {
    if (!sample.loop) return {std::move(sample.samples), {}, sample.sampleRate};

    const Samples intro = Samples(sample.samples).first(sample.loop->start);
    const Samples loop = Samples(sample.samples).first(sample.loop->end).subspan(intro.size());
    // The loop must not be empty, since its length is the divisor. With an intro of 1,000 samples
    // and a loop of 7,000, 24,000 / 7,000 + 1 gives 4 copies, 29,000 samples in all.
    const std::size_t introCopies =
        intro.size() > min_samples ? 0 : (min_samples - intro.size()) / loop.size() + 1;
    const std::size_t loopCopies = std::max<std::size_t>(1, min_samples / loop.size());
    return {joined(intro, loop, introCopies), joined({}, loop, loopCopies), sample.sampleRate};
}

}  // namespace sound
