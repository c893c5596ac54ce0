/*
 * Keeps the frame thread's record of the sounds and sends the audio thread orders to match. `play`
 * takes a free slot, fills its `Channel` and sends the start order; `setGain` and `stop` change
 * the `Channel` and send the same change on. A slot comes back only through `poll`, which collects
 * the pool's progress, frees the slots of ended voices and then delivers the notices. Without
 * regular polls, `play` runs out of slots.
 */
#include "runtime/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

namespace runtime {
namespace {

// A stopped voice keeps its slot until the audio thread has let go of it, so there are spare ones.
constexpr std::size_t slotCount = 2 * Mixer::channelCount;

std::size_t slotOf(SoundId sound) {
    return static_cast<std::uint64_t>(sound) % slotCount;
}

std::int64_t samplesIn(double milliseconds) {
    return std::llround(std::max(0.0, milliseconds) * mixerSampleRate / 1000);
}

}  // namespace

Mixer::Mixer() : pool_(slotCount), channels_(slotCount), freeSlots_(slotCount) {
    std::iota(freeSlots_.rbegin(), freeSlots_.rend(), 0);
}

SoundId Mixer::play(std::shared_ptr<const SoundBuffers> buffers, const PlayOptions& options) {
    if (!buffers || !makeRoom(options.priority)) return SoundId::none;
    const std::size_t slot = freeSlots_.back();
    freeSlots_.pop_back();
    ++voiceCount_;

    // The count starts at 1, so no id equals `none`, and a reused slot gets a new id. With 2000
    // slots, the first sound has slot 0 and id 2000; `slotOf` finds the slot again as the
    // remainder.
    const SoundId sound{++soundsStarted_ * slotCount + slot};
    channels_[slot] = {sound, std::move(buffers), options, GainRamp(options.gain)};
    pool_.send({.kind = VoiceOrder::Kind::start,
                .slot = slot,
                .gain = options.gain,
                .buffers = channels_[slot].buffers.get(),
                .pitch = options.pitch});
    return sound;
}

void Mixer::setGain(SoundId sound, double gain, double milliseconds) {
    if (!isPlaying(sound)) return;
    Channel& channel = channels_[slotOf(sound)];
    // `rampNow` measures from the old `rampStart`, so this has to come before that is reset.
    channel.ramp = rampNow(channel);
    channel.ramp.moveTo(gain, samplesIn(milliseconds));
    channel.rampStart = pool_.samplesRendered();
    pool_.send({VoiceOrder::Kind::ramp, slotOf(sound), gain, samplesIn(milliseconds)});
}

double Mixer::gain(SoundId sound) const {
    return isPlaying(sound) ? rampNow(channels_[slotOf(sound)]).gain() : 0;
}

bool Mixer::isPlaying(SoundId sound) const {
    // `none` leads to slot 0 and would match it whenever that slot is empty or stopped, hence the
    // first test.
    return sound != SoundId::none && channels_[slotOf(sound)].sound == sound;
}

void Mixer::stop(SoundId sound) {
    if (!isPlaying(sound)) return;
    channels_[slotOf(sound)].sound = SoundId::none;
    --voiceCount_;
    pool_.send({VoiceOrder::Kind::stop, slotOf(sound)});
}

void Mixer::stopAll() {
    for (const Channel& channel : channels_) stop(channel.sound);
}

void Mixer::poll(const std::function<void(const BufferPlayed&)>& deliver) {
    pool_.sendBacklog();
    // Gathered first, since whoever hears a notice may start and stop sounds.
    std::vector<BufferPlayed> notices;
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        if (channels_[slot].buffers) collectProgress(slot, notices);
    }
    for (const BufferPlayed& notice : notices) deliver(notice);
}

bool Mixer::makeRoom(double priority) {
    // Stopping a sound lowers `voiceCount_` at once but frees no slot, so a free one is needed
    // even when a weaker sound could give way.
    if (freeSlots_.empty()) return false;
    if (voiceCount_ < channelCount) return true;
    // Playing channels sort first, as false comes before true; then the lowest priority, then the
    // smallest id, which is the oldest sound. At equal priority the new sound wins.
    const auto rank = [](const Channel& channel) {
        return std::tuple(channel.sound == SoundId::none, channel.options.priority, channel.sound);
    };
    const Channel& weakest = *std::ranges::min_element(channels_, {}, rank);
    if (weakest.options.priority > priority) return false;
    stop(weakest.sound);
    return true;
}

/// The audio thread runs the same ramp by the same clock, so there is no need to ask it.
GainRamp Mixer::rampNow(const Channel& channel) const {
    GainRamp ramp = channel.ramp;
    ramp.advance(pool_.samplesRendered() - channel.rampStart);
    return ramp;
}

void Mixer::collectProgress(std::size_t slot, std::vector<BufferPlayed>& notices) {
    Channel& channel = channels_[slot];
    const VoiceProgress progress = pool_.takeProgress(slot);
    const bool wasPlaying = channel.sound != SoundId::none;
    if (wasPlaying && channel.options.postsNotices) {
        notices.insert(notices.end(), progress.buffersPlayed, {channel.sound});
    }
    if (!progress.hasEnded) return;
    // `stop` has already taken a stopped sound off the count.
    if (wasPlaying) --voiceCount_;
    channel = {};
    freeSlots_.push_back(slot);
}

}  // namespace runtime
