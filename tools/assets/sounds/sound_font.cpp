/*
 * Drives a FluidSynth synthesiser by hand: its time moves on only as samples are pulled out of it.
 * A take selects a program, strikes its keys in turn, and gathers the sound of every hold and of
 * the tail into one signal. One synthesiser and one channel serve all takes, so each take sets
 * program and tuning afresh and lets the remains of its sound run out.
 */
#include "sounds/sound_font.h"

#include <stdexcept>

namespace sounds {
namespace {

constexpr int channel = 0;
constexpr int percussionBankOfFont = 128;
constexpr int velocity = 88;  // Mezzo-forte: one recording has to serve soft and loud notes alike.

// The caller owns the result; the constructor hands it to a smart pointer.
fluid_settings_t* drySettings() {
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", sampleRate);
    fluid_settings_setint(settings, "synth.reverb.active", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    return settings;
}

}  // namespace

// The order of the members matters: the synthesiser needs the settings when it is made, and is
// destroyed before them.
SoundFont::SoundFont(const std::string& path)
    : settings_(drySettings(), delete_fluid_settings),
      synth_(new_fluid_synth(settings_.get()), delete_fluid_synth),
      font_(fluid_synth_sfload(synth_.get(), path.c_str(), 1)) {
    if (font_ == FLUID_FAILED) throw std::runtime_error("cannot load the sound font " + path);
    fluid_synth_set_interp_method(synth_.get(), channel, FLUID_INTERP_HIGHEST);
}

Signal SoundFont::record(const Take& take) {
    const bool isKit = take.program == drumKit;
    // Programs count from 1 in a take but from 0 in the font, so 106 selects preset 105. The kit
    // is preset 0 of its own bank.
    fluid_synth_program_select(synth_.get(), channel, font_, isKit ? percussionBankOfFont : 0,
                               isKit ? 0 : take.program - 1);
    // Set even when it is 0, since the channel keeps the value of the take before. Key 58 with a
    // transposition of 2 sounds as 60.
    fluid_synth_set_gen(synth_.get(), channel, GEN_COARSETUNE, static_cast<float>(take.transposition));

    Signal recording;
    for (const Stroke& stroke : take.strokes) {
        fluid_synth_noteon(synth_.get(), channel, stroke.key, velocity);
        listen(stroke.holdSeconds, recording);
        fluid_synth_noteoff(synth_.get(), channel, stroke.key);
    }
    listen(take.tailSeconds, recording);
    removeOffset(recording);

    // The synthesiser works a little ahead, and nothing of this take may spill into the next.
    fluid_synth_all_sounds_off(synth_.get(), channel);
    Signal spill;
    listen(0.01, spill);
    return recording;
}

void SoundFont::listen(double seconds, Signal& recording) {
    std::vector<float> left(samplesIn(seconds));
    std::vector<float> right(left.size());
    fluid_synth_write_float(synth_.get(), static_cast<int>(left.size()), left.data(), 0, 1, right.data(), 0,
                            1);
    // Both sides are added, so a sound panned to one side is not lost.
    for (std::size_t i = 0; i < left.size(); ++i) recording.push_back(left[i] + right[i]);
}

}  // namespace sounds
