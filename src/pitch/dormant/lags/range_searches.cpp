/*
 * Measures the period near an awaited note by correlating the recording with itself at lags around
 * that note. One search steps short windows through the recording and wants an unbroken run of
 * hits, while the other takes a single window of thinly spread products. Both move the position
 * shared through `SearchStart`, and both take a lag only from get_frequency_lag_range, which turns
 * down peaks at its limits.
 */
#include "pitch/dormant/lags/range_searches.h"

#include <algorithm>
#include <cmath>

#include "pitch/dormant/lags/simple_checks.h"
#include "pitch/note_table.h"

namespace pitch {
namespace {

bool isNearNote(const Correlation& correlation, const LagWindow& lags, int wished) {
    const auto lag = get_frequency_lag_range(correlation, lags.bin_start_check, lags.bin_end_check);
    return lag && get_points_ranged_freq(frequencyOfLag(*lag), wished) > 0;
}

}  // namespace

std::optional<double> get_frequency_lag_range(const Correlation& correlation, int first, int end, int step) {
    const int best = correlation.strongest(first, end - 1, step).lag;
    // A peak at the edge may be a slope that goes on rising outside, so with limits of 40 and 50
    // only lags 42 to 48 pass.
    if (best <= first + 1 || best >= end - 1) return {};
    return correlation.interpolated(best, step);
}

PeriodSearch get_autoCorr_freq(Samples samples, int wished, SearchStart& start) {
    constexpr int stepBack = 150;
    constexpr int fewestPositions = 10;
    constexpr int hitsNeeded = 5;
    const LagWindow& lags = note(wished).correct_note1.value().first;
    const int window = static_cast<int>(std::ceil(lags.bin_estimated));
    int& position = start.position_buffer_passed_threshold;
    const int onset = std::clamp(position, 0, lengthOf(samples));
    const auto windowsLeft = [&] { return (lengthOf(samples) - position - lags.bin_end_check) / window; };

    position = start.skip_searching_pick ? 0 : onset;
    if (windowsLeft() < 1) position = std::max(0, position - stepBack);
    if (windowsLeft() < 1) {
        start.skip_searching_pick = true;
        return PeriodSearch::bufferTooShort;
    }

    const int positions = std::max(fewestPositions, windowsLeft());
    for (int i = 0, hits = 0; i < positions; ++i) {
        position = onset + (lengthOf(samples) - onset) * i / positions;
        // One miss sets the count back: after four hits and a miss, five more hits are needed, so
        // the note is found at the tenth window.
        hits = isNearNote(Correlation(samples, position, window), lags, wished) ? hits + 1 : 0;
        if (hits == hitsNeeded) return PeriodSearch::found;
    }
    position = onset;
    return PeriodSearch::notFound;
}

std::optional<double> get_autoCorr_yin_freq(Samples samples, int wished, SearchStart& start) {
    constexpr int products = 30;
    int& position = start.position_buffer_passed_threshold;
    const int onset = std::clamp(position, 0, lengthOf(samples));
    position = start.skip_searching_pick ? 0 : (onset + lengthOf(samples)) / 2;

    const int first = static_cast<int>(periodOf(freqs(wished + 2)));
    const int end = static_cast<int>(periodOf(freqs(wished - 2)));
    // Leaves room for the longest lag: with 1500 samples after the position and an end of 100, the
    // products lie 46 samples apart.
    const int jumps = (lengthOf(samples) - position - end) / products;
    if (jumps < 1) return {};
    return get_frequency_lag_range(Correlation(samples, position, products * jumps, jumps), first, end);
}

}  // namespace pitch
