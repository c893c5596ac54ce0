// The cost of mixing, beside libfluidsynth at the same work, and of loading the banks.
#include <benchmark/benchmark.h>
#include <fluidsynth.h>

#include <array>
#include <memory>
#include <set>

#include "runtime/audio/mixer.h"
#include "sound/global.h"
#include "sound/voice_map.h"
#include "support/sound.h"

namespace {

// Both mixing benchmarks must hold exactly this many voices, or their figures cannot be compared.
constexpr int voiceCount = 1000;
constexpr int blockSamples = 512;
// Banks count from 1 here and the font's programs from 0, so the fluidsynth benchmark selects
// program 18.
constexpr sound::BankId organ = 19;

double mebibytesOfBanks() {
    // Notes may share their buffers, and the set keeps each handle once, so shared samples are not
    // counted again.
    std::set<sound::sampleBuffers> files;
    for (const sound::BankNotes& bank : sound::global.programData) {
        for (const auto& note : bank) files.insert(note.buffers);
    }
    // The bank tables themselves count too, and capacity is used below because reserved memory is
    // occupied even where no sample fills it.
    std::size_t bytes = sound::global.programData.size() * sizeof(sound::BankNotes);
    for (const auto& file : files)
        bytes += (file->intro.capacity() + file->loop.capacity()) * sizeof(std::int16_t);
    return static_cast<double>(bytes) / (1 << 20);
}

void loadAllBanks(benchmark::State& state) {
    for (auto _ : state) test::loadBanks();
    state.counters["MiB"] = mebibytesOfBanks();
}
// Start-up is like the first round, which also pays the system for fresh memory; later rounds reuse it.
BENCHMARK(loadAllBanks)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(loadAllBanks)->Unit(benchmark::kMillisecond);

int noteOfVoice(int voice) {
    // The notes run from 36 to 96 and then repeat: voice 60 gives 96, and voice 61 gives 36 again.
    return 36 + voice % 61;
}

void reportVoiceSeconds(benchmark::State& state, int voicesSounding) {
    // Checked after the loop, since voices that died on the way would have made the later blocks
    // cheaper.
    if (voicesSounding != voiceCount) state.SkipWithError("not every voice lasted");
    constexpr double perBlock = static_cast<double>(voiceCount) * blockSamples / runtime::mixerSampleRate;
    // The counter multiplies one block's worth by the iterations and divides by the time, giving
    // the seconds of single-voice sound mixed in each second.
    state.counters["voice-seconds"] = {perBlock, benchmark::Counter::kIsIterationInvariantRate};
}

void mixThousandVoices(benchmark::State& state) {
    test::loadBanks();
    runtime::Mixer mixer;
    sound::VoiceMap voices(mixer, sound::global.songVoices);
    for (int voice = 0; voice < voiceCount; ++voice) voices.start(organ, noteOfVoice(voice), 0.5);

    std::array<std::int16_t, blockSamples> block{};
    for (auto _ : state) {
        mixer.render(block);
        benchmark::DoNotOptimize(block);
    }
    mixer.poll([](const runtime::BufferPlayed&) {});
    reportVoiceSeconds(state, mixer.voiceCount());
}
BENCHMARK(mixThousandVoices)->Unit(benchmark::kMicrosecond);

/// One core, linear interpolation, no effects.
void configure(fluid_settings_t* settings) {
    fluid_settings_setnum(settings, "synth.sample-rate", runtime::mixerSampleRate);
    // Twice the target leaves room, so the synth need not cut old voices while the notes are being
    // started.
    fluid_settings_setint(settings, "synth.polyphony", 2 * voiceCount);
    // Key 999 would fall on channel 999 / 61 = 16, one past the usual sixteen channels, and the
    // setting goes in steps of 16.
    fluid_settings_setint(settings, "synth.midi-channels", 32);
    fluid_settings_setint(settings, "synth.cpu-cores", 1);
    fluid_settings_setint(settings, "synth.reverb.active", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
}

void mixThousandVoicesWithFluidsynth(benchmark::State& state) {
    const std::shared_ptr<fluid_settings_t> settings(new_fluid_settings(), delete_fluid_settings);
    configure(settings.get());
    // Declared after the settings and so destroyed before them, as the synth uses them while it
    // lives.
    const std::shared_ptr<fluid_synth_t> synth(new_fluid_synth(settings.get()), delete_fluid_synth);
    // If the font fails to load, no voice starts and the count check at the end reports it.
    const int font = fluid_synth_sfload(synth.get(), SOUND_FONT, 1);
    fluid_synth_set_interp_method(synth.get(), -1, FLUID_INTERP_LINEAR);

    // A key may sound several of the font's voices, and it sounds only once on a channel.
    for (int key = 0; key < voiceCount && fluid_synth_get_active_voice_count(synth.get()) < voiceCount;
         ++key) {
        // Each channel takes 61 different notes before the next one begins, so no pair of channel
        // and note repeats. With two voices a key, the loop would end after key 499, which is note
        // 47 on channel 8.
        const int channel = key / 61;
        fluid_synth_program_select(synth.get(), channel, font, 0, organ - 1);
        fluid_synth_noteon(synth.get(), channel, noteOfVoice(key), 100);
    }

    std::array<std::int16_t, 2 * blockSamples> block{};
    for (auto _ : state) {
        // Left samples go to the even places and right ones to the odd. The length counts stereo
        // frames, hence an array of twice blockSamples.
        fluid_synth_write_s16(synth.get(), blockSamples, block.data(), 0, 2, block.data(), 1, 2);
        benchmark::DoNotOptimize(block);
    }
    reportVoiceSeconds(state, fluid_synth_get_active_voice_count(synth.get()));
}
BENCHMARK(mixThousandVoicesWithFluidsynth)->Unit(benchmark::kMicrosecond);

}  // namespace
