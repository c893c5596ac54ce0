#include "runtime/audio/voice.h"

#include <algorithm>
#include <cmath>

namespace runtime {
namespace {

constexpr int fractionBits = 32;
constexpr double oneSample = 0x1p32;
constexpr std::int64_t stopFadeSamples = 128;

float between(float from, float to, std::uint64_t position) {
    return from + (to - from) * (static_cast<float>(static_cast<std::uint32_t>(position)) * 0x1p-32F);
}

void addInterpolated(std::span<float> mix, const std::int16_t* samples, std::uint64_t position,
                     std::uint64_t step, float gain, float slope) {
    for (float& sum : mix) {
        const std::int16_t* pair = samples + (position >> fractionBits);
        sum += gain * between(pair[0], pair[1], position);
        position += step;
        gain += slope;
    }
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
        addInterpolated(mix.first(count), buffer_.data(), position_, step_, static_cast<float>(ramp_.gain()),
                        static_cast<float>(ramp_.slope()));
    }
    return count;
}

/// Adds the one sample that lies between the end of a buffer and the start of the next.
std::size_t Voice::addSeam(float& mix) const {
    const float next = loop_.empty() ? 0 : loop_.front();
    mix += static_cast<float>(ramp_.gain()) * between(buffer_.back(), next, position_);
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
