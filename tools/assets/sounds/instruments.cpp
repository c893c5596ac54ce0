#include "sounds/instruments.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "sound/tuning.h"
#include "sounds/loop.h"
#include "sounds/spectrum.h"

namespace sounds {
namespace {

using sound::LoopType;

constexpr double takeSeconds = 3.2;
constexpr double longestOneShotSeconds = 2.4;
constexpr Level noteLevel{.loudness = 0.17, .highestPeak = 0.95};
constexpr Level drumLevel{.loudness = 0.11, .highestPeak = 0.5};

// The share of its peak at which a sound has begun. A blown or bowed note swells, and the player
// should not have to wait for it.
constexpr double struckAttack = 0.02;
constexpr double swellingAttack = 0.1;

/// Leaves out the attack, whose pitch is not yet settled.
Pitch pitchOf(Excerpt note, const sound::BankRow& bank, int baseNote) {
    const bool isStruck = bank.rules.loopType != LoopType::sustained;
    const Excerpt settled = note.subspan(samplesIn(0.03));
    return measurePitch(settled.first(std::min(settled.size(), samplesIn(1.2))), sound::frequencyOf(baseNote),
                        isStruck ? Tone::steady : Tone::wavering);
}

bool isGood(Excerpt note, const sound::BankRow& bank, int baseNote) {
    constexpr double quietest = 1e-3;
    constexpr double spikiest = 7;  // Beyond this a note is more knock than tone, and cannot be made loud.
    constexpr double mostSemitonesOff = 0.5;
    // Low and blown notes are rich in overtones by nature. In a high struck note they are a clang.
    const bool shouldBeClear = bank.rules.loopType == LoopType::decaying && baseNote >= 66;
    const double leastPowerShare = shouldBeClear ? 0.4 : 0.02;
    if (loudnessOf(note) < std::max(quietest, peakOf(note) / spikiest)) return false;
    const Pitch pitch = pitchOf(note, bank, baseNote);
    return pitch.powerShare > leastPowerShare &&
           std::abs(sound::hertz(baseNote, pitch.frequency)) < mostSemitonesOff;
}

/// The key at which an instrument of the sound font sounds a note.
int keyFor(int program, int note) {
    constexpr int organ = 19;            // Its lowest rank of pipes lies an octave down.
    constexpr int guitarHarmonics = 32;  // They ring two octaves up.
    if (program == organ) return note + 12;
    if (program == guitarHarmonics) return note - 24;
    return note;
}

/// The banjo's lowest string has its fundamental flat of its overtones, which no tuning can mend.
bool isKnownToBePoor(int program, int key) {
    constexpr int banjo = 106;
    return program == banjo && key < 60;
}

/// Where the sound font is silent or poor at a note, its nearest good key is resampled.
Signal recordNearestGoodKey(SoundFont& font, const sound::BankRow& bank, int baseNote) {
    constexpr int farthest = 24;
    for (int shift = 0; shift <= farthest; shift = shift > 0 ? -shift : 1 - shift) {
        const int key = keyFor(bank.id, baseNote) - shift;
        if (isKnownToBePoor(bank.id, key)) continue;
        Signal note = font.record({bank.id, {{key, takeSeconds}}, 0, shift});
        if (isGood(note, bank, baseNote)) return note;
    }
    throw std::runtime_error(std::string(bank.nameKey) + " has no good key near " + std::to_string(baseNote));
}

/// What a sample's highest key would push beyond the mixer's range comes back as a whistle. It is cut,
/// as far as the lower keys can spare it.
double cutoffFor(const sound::SampleRange& sample) {
    constexpr int highestKey = 108;
    constexpr double lowest = 6000;
    constexpr double highest = 20'000;
    const double stretch = sound::pitchFactor(std::min(sample.lastNote, highestKey) - sample.baseNote);
    return std::clamp(highest / stretch, lowest, highest);
}

/// A struck note keeps its own decay for as long as that is worth hearing; the voice's fade does the rest.
LoopPlan planForDecaying(Excerpt note, double lifeSeconds) {
    constexpr double faintShare = 0.02;
    const Signal envelope = envelopeOf(note, samplesIn(0.1));
    const auto loudest = std::ranges::max_element(envelope);
    const auto faint =
        std::find_if(loudest, envelope.end(), [&](double level) { return level < *loudest * faintShare; });
    const double faintSeconds = static_cast<double>(faint - envelope.begin()) / sampleRate;
    const double start = std::clamp(std::min(faintSeconds, lifeSeconds / 2), 0.6, 2.2);
    return {.start = start, .shortest = 0.3, .longest = 0.55, .blend = 0.2};
}

LoopPlan planFor(Excerpt note, const sound::general_programInfo& rules) {
    if (rules.loopType == LoopType::decaying)
        return planForDecaying(note, rules.loop_miliSeconds_time / 1000);
    return {.start = 0.65, .shortest = 0.6, .longest = 1.1, .blend = 0.25};
}

}  // namespace

RecordedNote recordNote(SoundFont& font, const sound::BankRow& bank, const sound::SampleRange& sample) {
    const int baseNote = sample.baseNote;
    Signal note = recordNearestGoodKey(font, bank, baseNote);
    lowPass(note, cutoffFor(sample));
    trimToAttack(note, bank.rules.loopType == LoopType::sustained ? swellingAttack : struckAttack);

    std::optional<runtime::WavLoop> loop;
    if (bank.rules.loops()) {
        loop = makeLoop(note, planFor(note, bank.rules), sound::frequencyOf(baseNote));
    } else {
        trimTail(note, longestOneShotSeconds);
    }
    setLevel(note, noteLevel);

    const Signal played = loop ? unrolled(note, *loop, samplesIn(takeSeconds)) : note;
    return {{.samples = toPcm(note), .loop = loop}, pitchOf(played, bank, baseNote).frequency};
}

runtime::Wav recordDrum(SoundFont& font, int key) {
    // No closed hi-hat cuts the open one short here, so it must not ring for long.
    constexpr int openHiHat = 46;
    constexpr double openHiHatSeconds = 0.6;
    Signal drum = font.record({drumKit, {{key, takeSeconds}}});
    if (peakOf(drum) == 0) throw std::runtime_error("the kit has no key " + std::to_string(key));
    trimToAttack(drum, struckAttack);
    trimTail(drum, key == openHiHat ? openHiHatSeconds : longestOneShotSeconds);
    setLevel(drum, drumLevel);
    return {.samples = toPcm(drum)};
}

}  // namespace sounds
