#include "runtime/audio/voice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace runtime {
namespace {

constexpr int fractionBits = 32;
constexpr double oneSample = 0x1p32;
constexpr std::int64_t stopFadeSamples = 128;

/// Only the fraction of `position` counts.
float between(float from, float to, std::uint32_t position) {
    return from + (to - from) * (static_cast<float>(position >> 8) * 0x1p-24F);
}

/// A stretch of output that lies within one buffer and on one slope of the gain.
struct Run {
    const std::int16_t* samples;
    std::uint64_t position;
    std::uint64_t step;
    float gain;
    float slope;

    /// Fetching and arithmetic are kept apart, so that the compiler does the arithmetic in vectors.
    template <int Count>
    void addTo(float* mix) {
        std::array<std::uint32_t, Count> pairs;
        for (int i = 0; i < Count; ++i) {
            std::memcpy(&pairs[i], samples + ((position + step * i) >> fractionBits), sizeof pairs[i]);
        }
        for (int i = 0; i < Count; ++i) {
            const auto from = static_cast<std::int32_t>(pairs[i] << 16) >> 16;
            const auto to = static_cast<std::int32_t>(pairs[i]) >> 16;
            const auto fraction = static_cast<std::uint32_t>(position) + static_cast<std::uint32_t>(step) * i;
            mix[i] += (gain + slope * static_cast<float>(i)) *
                      between(static_cast<float>(from), static_cast<float>(to), fraction);
        }
        position += step * Count;
        gain += slope * Count;
    }
};

void addInterpolated(std::span<float> mix, Run run) {
    constexpr int batch = 32;
    std::size_t done = 0;
    for (; done + batch <= mix.size(); done += batch) run.addTo<batch>(&mix[done]);
    for (; done < mix.size(); ++done) run.addTo<1>(&mix[done]);
}

}  // namespace

Voice::Voice(const SoundBuffers& buffers, double pitch, double gain)
    : buffer_(buffers.intro.empty() ? buffers.loop : buffers.intro),
      loop_(buffers.loop),
      step_(std::max(1LL, std::llround(pitch * buffers.sampleRate / mixerSampleRate * oneSample))),
      ramp_(gain) {}

void Voice::stop() {
    isStopping_ = true;
    ramp_.moveTo(0, stopFadeSamples);
}

int Voice::addTo(std::span<float> mix) {
    int finished = 0;
    while (!mix.empty() && !hasEnded()) {
        const bool isOnLastSample = (position_ >> fractionBits) + 1 == buffer_.size();
        const std::size_t added = isOnLastSample ? addSeam(mix.front()) : addRun(mix);
        mix = mix.subspan(added);
        position_ += step_ * added;
        ramp_.advance(static_cast<std::int64_t>(added));
        finished += leaveFinishedBuffers();
    }
    return finished;
}

/// Adds as many samples as need no decision: all within one buffer and on one slope of the gain.
std::size_t Voice::addRun(std::span<float> mix) {
    std::size_t count = samplesBefore(buffer_.size() - 1, mix.size());
    if (ramp_.samplesLeft() > 0) count = std::min(count, static_cast<std::size_t>(ramp_.samplesLeft()));
    if (!ramp_.isSilent()) {
        addInterpolated(mix.first(count), {buffer_.data(), position_, step_, static_cast<float>(ramp_.gain()),
                                           static_cast<float>(ramp_.slope())});
    }
    return count;
}

/// Adds the one sample that lies between the end of a buffer and the start of the next.
std::size_t Voice::addSeam(float& mix) const {
    const float next = loop_.empty() ? 0 : loop_.front();
    mix += static_cast<float>(ramp_.gain()) *
           between(buffer_.back(), next, static_cast<std::uint32_t>(position_));
    return 1;
}

std::size_t Voice::samplesBefore(std::size_t index, std::size_t most) const {
    const std::uint64_t distance = (std::uint64_t{index} << fractionBits) - position_;
    return std::min<std::uint64_t>((distance + step_ - 1) / step_, most);
}

int Voice::leaveFinishedBuffers() {
    int finished = 0;
    for (; !buffer_.empty() && (position_ >> fractionBits) >= buffer_.size(); ++finished) {
        position_ -= std::uint64_t{buffer_.size()} << fractionBits;
        buffer_ = loop_;
    }
    return finished;
}

}  // namespace runtime
