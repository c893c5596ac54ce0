/*
 * Plays a song's notes through a VoiceMap and records the latest voice for each channel and key,
 * so that a note-off can find it. With the pedal down, released notes of decaying banks wait in a
 * queue until releasePedal fades them.
 */
#include "sound/song_voices.h"

#include <algorithm>

#include "sound/global.h"
#include "sound/registry.h"

namespace sound {

SongVoices::SongVoices(runtime::Object& controller, runtime::Mixer& mixer)
    : voices_(mixer, global.songVoices), pedalDelay_(controller, [this] { pedal_On = true; }) {}

SoundId SongVoices::playNote(const SongNote& played, const SongVoicing& song) {
    constexpr double restrikeFadeMs = 3;
    if (song.pitchDetection) return SoundId::none;

    const SoundId voice = voices_.start(song.bankOf(played.channel), played.note, gainOf(played, song));
    // This must come before the table is updated: fadeNote looks up the voice recorded there, and
    // afterwards it would silence the new note instead of the old.
    fadeNote(played.channel, played.note, restrikeFadeMs);
    if (!played.isLeading) notes_Current_Playing[played.channel][played.note] = {voice, played.tile};
    return voice;
}

void SongVoices::failSound() {
    constexpr double songFadeMs = 200;
    constexpr double chordGain = 0.1;
    constexpr double chordFadeMs = 1200;
    // Fading comes first so that the chord started below is not caught by it.
    fade_all_sounds_of_handler(songFadeMs);
    for (const int note : {50, 54, 58, 38}) fade(playNote_manual(note, chordGain, pianoBank), chordFadeMs);
}

void SongVoices::releaseNote(int channel, int note, int program, double milliseconds) {
    const SoundId voice = soundOf(channel, note);
    // The pedal holds only what dies away by itself: an organ would pile up.
    if (pedal_On && program_general_info(getProgram(program)).loopType == LoopType::decaying) {
        // The table entry stays, so striking the key again still fades the held voice.
        if (voices_.gain(voice) > 0) queue_waiting_to_fade_when_pedal_off.push_back(voice);
        return;
    }
    fade(voice, milliseconds);
    notes_Current_Playing[channel][note] = {};
}

void SongVoices::pressPedal() {
    constexpr int delayFrames = 3;
    pedalDelay_.set(delayFrames);
}

void SongVoices::releasePedal() {
    constexpr double damperFadeMs = 2;
    // Without this, a press still waiting would switch the pedal on after its release.
    pedalDelay_.cancel();
    pedal_On = false;
    for (const SoundId voice : queue_waiting_to_fade_when_pedal_off) fade(voice, damperFadeMs);
    queue_waiting_to_fade_when_pedal_off.clear();
}

// With the default ranges, velocity 64 gives 67.5 / 127, about 0.53; the piano's 0.6 makes it
// 0.32, and below note 60 under the pedal 0.22.
double SongVoices::gainOf(const SongNote& played, const SongVoicing& song) const {
    // Bass notes that ring on under the pedal would drown the tune.
    constexpr int middleC = 60;
    constexpr double pedalledBassFactor = 0.68;
    const BankId bank = song.bankOf(played.channel);
    const bool isPedalledBass = bank == pianoBank && played.note < middleC && pedal_On;
    const double gain = song.loudnessOf(played.velocity) * program_general_info(bank).channelVolume;
    return std::clamp(isPedalledBass ? gain * pedalledBassFactor : gain, 0.0, 1.0);
}

}  // namespace sound
