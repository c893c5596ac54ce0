/*
 * Runs the lag-based pitch checks on generated tones. Some tests grade a frequency or a lag
 * against one expected note, others search for the period from a given start, and the last
 * compares three ways of computing the same correlation. The searches write to the SearchStart
 * they are given, so its contents are checked along with the result.
 */
#include <gtest/gtest.h>

#include "pitch/dormant/lags/lag_reports.h"
#include "pitch/dormant/lags/range_searches.h"
#include "pitch/dormant/lags/simple_checks.h"
#include "support/tones.h"

namespace pitch {
namespace {

using support::record;

TEST(LagSearches, AFrequencyOnABoundScoresTheLowerGrade) {
    EXPECT_EQ(get_points_ranged_freq(440, 69), 2);
    EXPECT_EQ(get_points_ranged_freq(note(69).range_upper_autoCorr, 69), 1);
    EXPECT_EQ(get_points_ranged_freq(freqs(70), 69), 0);
}

TEST(LagSearches, TheSimpleChecksMeasureTheFirstPeriod) {
    const auto tone = record({.decayPerSecond = 10});
    const SimpleCheck check = get_frequency_lag_simple_check(tone, 69, 0, 73);
    EXPECT_EQ(check.verdict, SimpleVerdict::confirmed);
    EXPECT_NEAR(check.freq_got, 440, 1);
    EXPECT_EQ(get_frequency_lag_simple_check(tone, 67, 0, 73).verdict, SimpleVerdict::edge);
    // Note 57 is an octave below the tone, so its lag is two periods long and the wave matches
    // there too. The shorter lag of the real note is what beats it.
    EXPECT_EQ(get_frequency_lag_simple_check(tone, 57, 0, 73).verdict, SimpleVerdict::weakOrBeaten);
    EXPECT_EQ(fill_other_lags({tone, 0, 73}, 57, check.magnitued_got), OtherLags::shorterRival);
    EXPECT_EQ(fill_other_lags({tone, 0, 73}, 69, check.magnitued_got), OtherLags::longerRival);
    EXPECT_TRUE(get_ratios_all_lags(tone, 69, 0, 73));
    EXPECT_FALSE(get_ratios_all_lags(tone, 71, 0, 73));
    EXPECT_EQ(get_frequency_lag_simple_check_all(tone, 0, 73).strongest.lag, 36);
}

TEST(LagSearches, TheRangeSearchesFindThePeriodAfterAnOnset) {
    const auto tone = record({60});
    SearchStart start{100};
    EXPECT_EQ(get_autoCorr_freq(tone, 63, start), PeriodSearch::notFound);
    // A failed search leaves the start where it was, so the same object serves the next one.
    EXPECT_EQ(start.position_buffer_passed_threshold, 100);
    EXPECT_EQ(get_autoCorr_freq(tone, 60, start), PeriodSearch::found);
    // The value is a period in samples, not a frequency. A 440 Hz tone repeats after about 36
    // samples, so middle C, near 261.6 Hz, repeats after about 61.
    EXPECT_NEAR(get_autoCorr_yin_freq(tone, 60, start).value(), 61.16, 0.5);
}

TEST(LagSearches, AShortBufferLeavesTheStartInsideIt) {
    SearchStart start{20};
    EXPECT_EQ(get_autoCorr_freq(record({60, 100}), 60, start), PeriodSearch::bufferTooShort);
    // The start of 20 is pulled back to 0, and the flag tells that the search was skipped.
    EXPECT_EQ(start.position_buffer_passed_threshold, 0);
    EXPECT_TRUE(start.skip_searching_pick);
}

TEST(LagSearches, TheThreeWaysToCorrelateAgree) {
    const auto tone = record({});
    // The clock is a counter that gains 5 at each reading, so every timing is exactly 5 and the
    // whole report can be compared as text.
    CorrelationRace race([now = 0.0]() mutable { return now += 5; });
    const std::string report = race.three_methods_read_autoCorr(tone, {.pos_buff_start = 7});
    const std::string result = " = 5, val54=" + std::to_string(Correlation(tone, 7, 30).at(55)) + "\n";
    EXPECT_EQ(report, "time test 1" + result + "time test 2" + result + "time test 3" + result);
}

}  // namespace
}  // namespace pitch
