/*
 * Starts voices on the mixer and lists each with its bank until a finished buffer shows that it
 * can go. Fading only lowers the gain; the entry is removed later, by audioPlayback or by the
 * sweep in start. Each map registers itself in a global pointer, through which the free fade
 * functions reach it.
 */
#include "sound/voice_map.h"

#include <algorithm>

#include "runtime/audio/mixer.h"
#include "sound/global.h"
#include "sound/registry.h"
#include "sound/tuning.h"

namespace sound {
namespace {

constexpr double priorityStep = 0.001;

}  // namespace

VoiceMap::VoiceMap(runtime::Mixer& mixer, VoiceMap*& place) : mixer_(mixer), place_(place) {
    place_ = this;
}

VoiceMap::~VoiceMap() {
    mixer_.stopAll();
    // A newer map may already have taken the place, and its pointer must survive.
    if (place_ == this) place_ = nullptr;
}

SoundId VoiceMap::start(BankId bank, int note, double gain) {
    const soundOf_loopableInstrument& sample = programData(bank, note);
    const SoundId voice =
        mixer_.play(sample.buffers, {.gain = gain,
                                     .pitch = pitchFactor(sample.pitch + sample.pitch_tuned),
                                     .priority = global.priority,
                                     .postsNotices = true});
    global.priority += priorityStep;

    const general_programInfo& rules = program_general_info(bank);
    if (rules.loopType == LoopType::decaying) fade(voice, rules.loop_miliSeconds_time);

    // A voice that was stopped from outside posts no last notice.
    std::erase_if(audio_queued_now, [this](const queueData& old) { return !mixer_.isPlaying(old.sndIndex); });
    audio_queued_now.push_back({voice, bank});
    return voice;
}

void VoiceMap::fade(SoundId voice, double milliseconds) {
    mixer_.setGain(voice, 0, milliseconds);
}

void VoiceMap::fadeAll(double milliseconds) {
    for (const queueData& voice : audio_queued_now) fade(voice.sndIndex, milliseconds);
}

double VoiceMap::gain(SoundId voice) const {
    return mixer_.gain(voice);
}

// A looping voice is kept while its gain is above zero; any other is stopped at its first finished
// buffer. The free keyboard passes its current instrument, so a change of instrument also decides
// the fate of voices already sounding.
void VoiceMap::audioPlayback(const runtime::BufferPlayed& notice, std::optional<BankId> bankNow) {
    const auto voice = std::ranges::find(audio_queued_now, notice.sound, &queueData::sndIndex);
    if (voice == audio_queued_now.end()) return;
    const bool loops = program_general_info(bankNow.value_or(voice->programInstrument)).loops();
    if (loops && gain(notice.sound) > 0) return;
    mixer_.stop(notice.sound);
    audio_queued_now.erase(voice);
}

void fade_all_sounds_of_handler(double milliseconds) {
    fade_all_sounds_of_oinputdetect(milliseconds);
    if (global.songVoices) global.songVoices->fadeAll(milliseconds);
}

void fade_all_sounds_of_oinputdetect(double milliseconds) {
    if (global.freePlayVoices) global.freePlayVoices->fadeAll(milliseconds);
}

}  // namespace sound
