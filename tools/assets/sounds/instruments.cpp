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
double frequencyOfNote(Excerpt note, int baseNote) {
    const Excerpt settled = note.subspan(samplesIn(0.03));
    return measureFrequency(settled.first(std::min(settled.size(), samplesIn(1.2))),
                            sound::frequencyOf(baseNote));
}

bool isGood(Excerpt note, int baseNote) {
    constexpr double quietest = 1e-3;
    constexpr double mostSemitonesOff = 0.5;
    return loudnessOf(note) > quietest &&
           std::abs(sound::hertz(baseNote, frequencyOfNote(note, baseNote))) < mostSemitonesOff;
}

/// Where the sound font is silent or poor at a note, its nearest good key is resampled.
Signal recordNearestGoodKey(SoundFont& font, int program, int baseNote) {
    constexpr int farthest = 24;
    for (int shift = 0; shift <= farthest; shift = shift > 0 ? -shift : 1 - shift) {
        Signal note = font.record({program, {{baseNote - shift, takeSeconds}}, 0, shift});
        if (isGood(note, baseNote)) return note;
    }
    throw std::runtime_error("program " + std::to_string(program) + " has no good key near " +
                             std::to_string(baseNote));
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

RecordedNote recordNote(SoundFont& font, const sound::BankRow& bank, int baseNote) {
    Signal note = recordNearestGoodKey(font, bank.id, baseNote);
    trimToAttack(note, bank.rules.loopType == LoopType::sustained ? swellingAttack : struckAttack);

    std::optional<runtime::WavLoop> loop;
    if (bank.rules.loops()) {
        loop = makeLoop(note, planFor(note, bank.rules), sound::frequencyOf(baseNote));
    } else {
        trimTail(note, longestOneShotSeconds);
    }
    setLevel(note, noteLevel);

    const Signal played = loop ? unrolled(note, *loop, samplesIn(takeSeconds)) : note;
    return {{.samples = toPcm(note), .loop = loop}, frequencyOfNote(played, baseNote)};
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
