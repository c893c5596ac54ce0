#include "sound/free_play_voices.h"

#include <utility>

#include "sound/global.h"
#include "sound/registry.h"

namespace sound {
namespace {

constexpr double fingerGain = 0.8;

}  // namespace

FreePlayVoices::FreePlayVoices(runtime::Mixer& mixer) : voices_(mixer, global.freePlayVoices) {
    global.priority = 0;
}

void FreePlayVoices::channelUpdateNewSound(int touch, int note) {
    // If the finger's last lift went unseen, its note must not be left sounding for ever.
    fade_practice_note(touch);
    earlier_note_played.at(touch) = voices_.start(program_instrument, note, fingerGain);
}

void FreePlayVoices::fade_practice_note(int touch) {
    voices_.fade(std::exchange(earlier_note_played.at(touch), SoundId::none),
                 program_general_info(program_instrument).decayTime_free_practice);
}

}  // namespace sound
