/*
 * Judges whether the strongest correlation in an awaited note's lag window is that note, and
 * whether lags outside the window rival it. The simple check interpolates the peak, scores its
 * frequency with get_points_ranged_freq, and turns edge, pitch, strength and rivals into one
 * verdict, in that order. The whole-range check takes no window from the note and asks just
 * whether the overall winner is in tune.
 */
#include "pitch/dormant/lags/simple_checks.h"

#include "pitch/dormant/band.h"
#include "pitch/note_table.h"

namespace pitch {
namespace {

bool isInTune(double frequency, const Note& note) {
    return Band{note.range_lower_autoCorr, note.range_upper_autoCorr}.holds(frequency);
}

bool hasShorterRival(const Correlation& correlation, int below, std::int64_t peak) {
    constexpr double closeRival = 0.7;
    // Samples each third lag and looks at its neighbours only where it is above 70% of the peak.
    // For a peak of 1000, a lag at 750 is followed up, and a neighbour at 1020 makes it a rival.
    for (int lag = 7; lag < below; lag += 3) {
        const bool isClose = correlation.at(lag) > closeRival * peak;
        if (isClose && correlation.strongest(lag - 1, lag + 1).value > peak) return true;
    }
    return false;
}

}  // namespace

int get_points_ranged_freq(double frequency, int wished) {
    const Note& awaited = note(wished);
    if (isInTune(frequency, awaited)) return 2;
    return Band{awaited.freq_lower, awaited.freq_upper}.holds(frequency) ? 1 : 0;
}

SimpleCheck get_frequency_lag_simple_check(Samples samples, int wished, int start, int length, int step) {
    constexpr int weakestPerSample = 1000;
    const LagWindow& lags = note(wished).correct_note1.value().first;
    const Correlation correlation(samples, start, length);
    const LagPeak peak = correlation.strongest(lags.bin_start_check, lags.bin_end_check - 1, step);
    const double lag = correlation.interpolated(peak.lag, step);
    const int pnts = get_points_ranged_freq(frequencyOfLag(lag), wished);

    const auto verdict = [&] {
        using enum SimpleVerdict;
        if (peak.lag <= lags.bin_start_check + 1 || peak.lag >= lags.bin_end_check - 1) return edge;
        if (pnts < 1) return offPitch;
        // The floor grows with the window: 512 samples need a peak of at least 512000.
        if (peak.value < weakestPerSample * length) return weakOrBeaten;
        return hasShorterRival(correlation, lags.bin_start_check, peak.value) ? weakOrBeaten : confirmed;
    };
    return {verdict(), lag, frequencyOfLag(lag), peak.value, pnts};
}

OtherLags fill_other_lags(const Correlation& correlation, int wished, std::int64_t magnitued_got) {
    const LagWindow& lags = note(wished).correct_note1.value().first;
    const auto hasRival = [&](int first, int end) {
        return correlation.strongest(first, end - 1, 2).value > 0.8 * magnitued_got;
    };
    // The shorter side is tested first, so it is the one reported when both sides have a rival.
    if (hasRival(6, lags.bin_start_check)) return OtherLags::shorterRival;
    if (hasRival(lags.bin_end_check, 2 * lags.bin_end_check)) return OtherLags::longerRival;
    return OtherLags::allWeaker;
}

bool get_ratios_all_lags(Samples samples, int wished, int start, int length) {
    constexpr int shortestLag = 4;
    const Correlation correlation(samples, start, length);
    // With 8193 samples and a length of 512, the longest lag tried is 1536.
    const LagPeak peak = correlation.strongest(shortestLag, (lengthOf(samples) - 1) / 4 - length);
    return peak.value > 0 && isInTune(frequencyOfLag(correlation.interpolated(peak.lag)), note(wished));
}

}  // namespace pitch
