/*
 * Carries orders from the frame thread to the voices, and mixes the voices in blocks. `render`
 * first obeys the orders in the ring, then has each sounding voice add itself to a block, which
 * the limiter turns into 16-bit samples. Atomics in the slots carry progress back to
 * `takeProgress`.
 */
#include "runtime/audio/voice_pool.h"

#include <algorithm>
#include <array>

namespace runtime {
namespace {

constexpr std::size_t blockSamples = 1024;
constexpr std::size_t ordersPerSlot = 2;

}  // namespace

VoicePool::VoicePool(std::size_t slots) : slots_(slots), orders_(slots * ordersPerSlot) {
    // Room for every slot, so that `push_back` on the audio thread does not allocate.
    sounding_.reserve(slots);
}

void VoicePool::render(std::span<std::int16_t> out) {
    while (const auto order = orders_.pop()) obey(*order);
    for (std::size_t done = 0; done < out.size(); done += blockSamples) {
        renderBlock(out.subspan(done, std::min(blockSamples, out.size() - done)));
    }
    samplesRendered_ += std::ssize(out);
}

void VoicePool::send(const VoiceOrder& order) {
    sendBacklog();
    // While older orders wait, a new one queues behind them; otherwise a stop could overtake its
    // own start.
    if (!backlog_.empty() || !orders_.push(order)) backlog_.push_back(order);
}

void VoicePool::sendBacklog() {
    while (!backlog_.empty() && orders_.push(backlog_.front())) backlog_.pop_front();
}

VoiceProgress VoicePool::takeProgress(std::size_t slot) {
    // In this order, the last buffer of a voice that has ended cannot be missed.
    const bool hasEnded = slots_[slot].hasEnded.exchange(false);
    return {slots_[slot].buffersPlayed.exchange(0), hasEnded};
}

void VoicePool::obey(const VoiceOrder& order) {
    Slot& slot = slots_[order.slot];
    switch (order.kind) {
        case VoiceOrder::Kind::start:
            slot.voice = Voice(*order.buffers, order.pitch, order.gain);
            sounding_.push_back(&slot);
            break;
        case VoiceOrder::Kind::ramp: slot.voice.rampTo(order.gain, order.rampSamples); break;
        case VoiceOrder::Kind::stop: slot.voice.stop(); break;
    }
}

void VoicePool::renderBlock(std::span<std::int16_t> out) {
    std::array<float, blockSamples> block{};
    const auto mix = std::span(block).first(out.size());
    // The predicate also does the mixing: each voice adds itself once, and leaves the list if it
    // has ended. The count rises before `hasEnded` is set, which `takeProgress` relies on.
    std::erase_if(sounding_, [mix](Slot* slot) {
        if (const int played = slot->voice.addTo(mix)) slot->buffersPlayed += played;
        if (!slot->voice.hasEnded()) return false;
        slot->hasEnded = true;
        return true;
    });
    limiter_.process(mix, out);
}

}  // namespace runtime
