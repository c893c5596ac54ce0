/*
 * Drives the onset search, the placing of the transform window, the peak lock and the joining of
 * buffers with synthetic tones and hand-written samples. Readers walk over the samples while small
 * state objects carry results from one call to the next, so the order of calls matters: a second
 * strike raises the repeat threshold, a failed repeat search lowers it, and a SearchStart hands
 * its position or flag onward.
 */
#include <gtest/gtest.h>

#include "pitch/dormant/onset/buffer_joiner.h"
#include "pitch/dormant/onset/peak_lock.h"
#include "pitch/dormant/onset/window_placing.h"
#include "support/tones.h"

namespace pitch {
namespace {

using support::record;
using support::Recording;

TEST(OnsetFinder, AStrikeIsFoundAndRaisesTheBarForItsRepeat) {
    const Recording strike = record({.length = 8000, .decayPerSecond = 3, .silenceBefore = 500});
    OnsetFinder finder;
    WaveReader reader(strike);
    // The tone begins after 500 samples, so the onset must be placed between 500 and 600.
    EXPECT_NEAR(finder.find_energy_increase(reader, false).value(), 550, 50);
    finder.step(strike);
    EXPECT_EQ(finder.threshold_repeat_note(), OnsetFinder::desktopThreshold);
    finder.step(strike);
    const double raised = finder.threshold_repeat_note();
    EXPECT_GT(raised, OnsetFinder::desktopThreshold);

    const Recording softly = record({.amplitude = 1000});
    finder.resetEnvelope();
    WaveReader repeat(softly), other(softly);
    // The same soft tone passes as a first strike and fails as a repeat. This search runs on a
    // copy, so whatever it changes stays out of the threshold compared below.
    EXPECT_TRUE(OnsetFinder(finder).find_energy_increase(other, false));
    EXPECT_FALSE(finder.find_energy_increase(repeat, true));
    EXPECT_DOUBLE_EQ(finder.threshold_repeat_note(), 0.75 * raised);
}

TEST(WaveReader, ACycleCutOffByTheEndDoesNotCountInTheAverage) {
    const Recording wave{0, 10, -1, 0, 20, -1, 0, 30, -1, 0, 900, 5, 5};
    // The whole cycles peak at 10, 20 and 30, which average 20; counting the unfinished one would
    // give 960 / 4 = 240.
    EXPECT_EQ(WaveReader(wave).get_avgd_vol_after_fft(5), 20);
    // From index 3 just two whole cycles remain, too few for an average.
    EXPECT_EQ(WaveReader(wave, 3).get_avgd_vol_after_fft(5), std::nullopt);
    EXPECT_EQ(WaveReader(wave).get_amp_of_fft_aproved(9), 30);
}

TEST(WindowPlacing, ALateNoteGetsAShorterWindowOrNone) {
    const Recording late = record({.length = 900, .silenceBefore = 700});
    TransformShape shape;
    SearchStart start{700};
    WaveReader reader(late, 600);
    EXPECT_TRUE(search_first_wave_loud(reader, shape, 69, start));
    EXPECT_EQ(shape.shorten_smprt, 2);
    EXPECT_TRUE(late[reader.position() - 2] < 0 && reader.smp() >= 0);
    EXPECT_TRUE(has_peak_and_ready_to_fft(reader, shape, start).fits);
    EXPECT_FALSE(start.skip_searching_pick);
    // The default, unshortened shape no longer fits at the same place: the leftover samples come
    // back as the tail and the flag in start goes up.
    EXPECT_EQ(has_peak_and_ready_to_fft(reader, {}, start).tail.size(), 216u);
    EXPECT_TRUE(start.skip_searching_pick);

    const Recording quiet = record({.amplitude = 100});
    WaveReader quietReader(quiet);
    EXPECT_FALSE(search_first_wave_loud(quietReader, shape, 69, start));
}

TEST(PeakLock, OpensOnARiseOfATenthOrOfFifty) {
    // The smaller rise decides: a tenth of 400 is 40, below 50, so the limit is 440; a tenth of
    // 1000 is 100, so 50 applies and the limit is 1050.
    for (const auto& [lowest, limit] : {std::pair{400, 440}, {1000, 1050}}) {
        PeakLock lock;
        WaveReader reader({});
        // The fall from 2000 must move the base down to the lowest peak. The limit itself still
        // holds the lock, and one more opens it.
        for (const int peak : {2000, lowest, limit, limit + 1}) {
            lock.check_if_unlock_not_repeating_with_lowpass(peak, 0, reader);
            EXPECT_EQ(lock.lock_not_repeating_not, peak != limit + 1) << peak;
        }
    }
}

TEST(BufferJoiner, ANoteBegunLateIsJudgedWithTheNextBuffer) {
    // 1500 silent samples and 1700 of tone make two buffers of 1600, with just 100 samples of the
    // note in the first.
    const Recording tone = record({.note = 60, .length = 1700, .silenceBefore = 1500});
    for (const int wished : {60, 64}) {
        BufferJoiner joiner;
        OnsetFinder onsets;
        SearchStart start;
        joiner.demand_connect_buffer(Samples(tone).first(1600));
        EXPECT_EQ(joiner.use_connected_buffers(Samples(tone).last(1600), wished, start, onsets),
                  wished == 60);
    }
}

TEST(BufferJoiner, SearchesFromTheDetectorsOwnOnset) {
    // The note still ringing from before the onset is not the one that was struck.
    Recording joined = record({.note = 64, .length = 1600});
    const Recording struck = record({.note = 60, .length = 1600});
    joined.insert(joined.end(), struck.begin(), struck.end());
    for (const int wished : {60, 64}) {
        BufferJoiner joiner;
        OnsetFinder onsets;
        // Index 1600 is the first sample of the struck note once the two buffers are joined.
        SearchStart start{.position_buffer_passed_threshold = 1600};
        joiner.demand_connect_buffer(Samples(joined).first(1600));
        EXPECT_EQ(joiner.use_connected_buffers(Samples(joined).last(1600), wished, start, onsets),
                  wished == 60)
            << wished;
    }
}

}  // namespace
}  // namespace pitch
