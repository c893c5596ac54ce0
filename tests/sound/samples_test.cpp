// Listens to the recorded banks through the mixer.
#include <gtest/gtest.h>

#include <numbers>
#include <numeric>

#include "sound/banks/bank_table.h"
#include "sound/global.h"
#include "sound/tuning.h"
#include "sound/voice_map.h"
#include "support/sound.h"

namespace sound {
namespace {

using Samples = std::span<const std::int16_t>;

// Loads the banks once for the whole suite, as the tests only read them. Each held note gets a
// mixer of its own, so nothing of an earlier note is heard with it.
class SamplesTest : public testing::Test {
protected:
    static void SetUpTestSuite() { test::loadBanks(); }

    // The note is never released; the mixer's notices go back to the voice map while it sounds.
    static runtime::Pcm hold(BankId bank, int note, double seconds) {
        runtime::Mixer mixer;
        VoiceMap voices(mixer, global.songVoices);
        voices.start(bank, note, 0.6);
        return test::listen(mixer, seconds, [&](const auto& notice) { voices.audioPlayback(notice); });
    }
};

/// Keeps the lowest harmonics, from which the ear takes the pitch.
std::vector<double> around(double period, Samples heard) {
    // The smoothing factor of a one-pole low-pass with its cutoff at the note's own frequency; a
    // period of 100 samples gives about 0.061.
    const double share = 1 - std::exp(-2 * std::numbers::pi / period);
    std::vector<double> band(heard.begin(), heard.end());
    for (int pass = 0; pass < 3; ++pass) {
        double low = 0;
        double lower = 0;
        for (double& sample : band) {
            low += (sample - low) * share;
            lower += (low - lower) * share;
            // One low-pass less two in a row makes a band-pass with its peak at the cutoff.
            // Writing the result back lets the next pass narrow the band further.
            sample = low - lower;
        }
    }
    return band;
}

/// By autocorrelation, which is not how the asset tool measures.
double centsOff(Samples heard, int note) {
    // Over four periods, an error of one sample in the lag weighs only a quarter as much.
    constexpr int periods = 4;
    const double period = runtime::mixerSampleRate / frequencyOf(note);
    const std::vector<double> band = around(period, heard);
    const auto likeness = [&](long lag) {
        // The first range stops five periods early, so the shifted one stays inside the band while
        // the lag is no longer than that. The sound itself must be longer.
        return std::inner_product(band.begin(), band.end() - std::lround((periods + 1) * period),
                                  band.begin() + lag, 0.0);
    };
    // Climbs from the expected lag to the nearest peak; a note that is off by too much would end
    // on the peak of another period.
    long lag = std::lround(periods * period);
    while (likeness(lag + 1) > likeness(lag)) ++lag;
    while (likeness(lag - 1) > likeness(lag)) --lag;
    const double before = likeness(lag - 1);
    const double after = likeness(lag + 1);
    // The top of the parabola through the three values: 8, 10 and 9 put it 1/6 of a sample after
    // the lag.
    const double best =
        static_cast<double>(lag) + (before - after) / (2 * (before - 2 * likeness(lag) + after));
    // Positive when the note is sharp. A best lag of 402 where 400 is expected gives about -8.6
    // cents.
    return 1200 * std::log2(periods * period / best);
}

/// A click is a sharper corner than any that the tone has of itself.
int sharpestCorner(Samples samples) {
    int sharpest = 0;
    for (std::size_t i = 2; i < samples.size(); ++i) {
        // The second difference: 0 on a straight slope, 100 for the samples 0, 0, 100.
        sharpest = std::max(sharpest, std::abs(samples[i] - 2 * samples[i - 1] + samples[i - 2]));
    }
    return sharpest;
}

/// From the quietest to the loudest tenth of a second.
double swingInDecibels(Samples samples) {
    constexpr std::size_t window = runtime::mixerSampleRate / 10;
    std::vector<double> energies;
    // Windows overlap by half, and a remainder shorter than one is left out. At least one window
    // must fit, or there is no maximum to take.
    for (; samples.size() >= window; samples = samples.subspan(window / 2)) {
        energies.push_back(
            std::inner_product(samples.begin(), samples.begin() + window, samples.begin(), 0.0));
    }
    return 10 * std::log10(std::ranges::max(energies) / std::ranges::min(energies));
}

TEST_F(SamplesTest, EveryPitchedBankIsInTune) {
    constexpr BankId timpani = 48;  // Its partials are no harmonics, so it has no period to find.
    for (const BankRow& bank : bankTable()) {
        if (bank.samples.empty() || bank.id == timpani) continue;
        for (int note = 21; note <= 108; note += bank.id == pianoBank ? 1 : 3) {
            // The same stretch of the sample, however fast it is played.
            const runtime::Pcm heard =
                hold(bank.id, note, 1.2 / pitchFactor(programData(bank.id, note).pitch));
            const Samples settled = Samples(heard).subspan(heard.size() / 10);
            EXPECT_NEAR(centsOff(settled, note), 0, 10) << bank.nameKey << " " << note;
        }
    }
}

TEST_F(SamplesTest, NoLoopClicksOrPumps) {
    for (const BankRow& bank : bankTable()) {
        if (!bank.rules.loops()) continue;
        for (const SampleRange& sample : bank.samples) {
            SCOPED_TRACE(bank.pathOf(sample));
            const runtime::Pcm& loop = programData(bank.id, sample.lastNote).buffers->loop;
            ASSERT_FALSE(loop.empty());
            runtime::Pcm twice = loop;
            twice.insert(twice.end(), loop.begin(), loop.end());
            // Four samples round the joint hold the two corners that span it.
            EXPECT_LE(sharpestCorner(Samples(twice).subspan(loop.size() - 2, 4)), sharpestCorner(loop));
            // With two copies in a row, the windows also cover the joint.
            EXPECT_LT(swingInDecibels(twice), 1.5);
        }
    }
}

TEST_F(SamplesTest, AHeldOrganNoteRunsOnEvenly) {
    constexpr BankId organ = 19;
    for (const int note : {36, 60, 84, 108}) {
        const runtime::Pcm heard = hold(organ, note, 10);
        const Samples looping = Samples(heard).subspan(runtime::mixerSampleRate);
        const Samples firstSecond = Samples(heard).first(runtime::mixerSampleRate);
        EXPECT_LT(swingInDecibels(looping), 1) << note;
        // The first second sets the measure for the corners that the tone has of itself.
        EXPECT_LT(sharpestCorner(looping), 1.25 * sharpestCorner(firstSecond)) << note;
    }
}

TEST_F(SamplesTest, APianoNoteIsGoneAfterFiveSeconds) {
    const runtime::Pcm heard = hold(pianoBank, 60, 6);
    // Sound somewhere in seconds 4 to 6 but none in 5 to 6 puts the end of the note between 4 and
    // 5 seconds.
    EXPECT_GT(test::peakOf(Samples(heard).last(2 * runtime::mixerSampleRate)), 30);
    EXPECT_EQ(test::peakOf(Samples(heard).last(runtime::mixerSampleRate)), 0);
}

}  // namespace
}  // namespace sound
