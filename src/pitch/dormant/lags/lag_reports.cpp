/*
 * Writes correlations out as text and times three ways of computing them. The listing walks the
 * lags once and notes the strongest, while the race runs correlate() once for each way and adds
 * the time to a total that lasts between calls.
 */
#include "pitch/dormant/lags/lag_reports.h"

#include <fmt/format.h>

#include <vector>

namespace pitch {
namespace {

std::string lagLine(int lag, std::int64_t value) {
    return fmt::format("lag={}, freq={:.2f}, value={}\n", lag, frequencyOfLag(lag), value);
}

// The order matters: the race casts its loop counter to this type, and the same number picks the
// total and the label in the report.
enum class Way { fromCopy, inPlace, thinned };

std::vector<LagPeak> correlate(Samples samples, const CorrelationRace::Course& course, Way way) {
    std::vector<std::int16_t> copy;
    if (way == Way::fromCopy) {
        // The copy holds the window and the samples that the lags reach beyond it. With a window
        // of 100 and an end lag of 60 it takes 160, and the furthest read is 99 + 59 = 158.
        for (int i = 0; i < course.loop_window_jump + course.end_lag; ++i) {
            copy.push_back(static_cast<std::int16_t>(sampleAt(samples, course.pos_buff_start + i)));
        }
    }
    // Thinning skips both samples within the window and lags, so its values are sums of fewer
    // products and are not on the scale of the other two ways.
    const bool thinned = way == Way::thinned;
    const Correlation correlation = way == Way::fromCopy
                                        ? Correlation(copy, 0, course.loop_window_jump)
                                        : Correlation(samples, course.pos_buff_start, course.loop_window_jump,
                                                      thinned ? course.jumps : 1);
    std::vector<LagPeak> values;
    for (int lag = course.start_lag; lag < course.end_lag; lag += thinned ? course.steps : 1) {
        values.push_back({lag, correlation.at(lag)});
    }
    return values;
}

}  // namespace

LagListing get_frequency_lag_simple_check_all(Samples samples, int start, int length, int step) {
    constexpr int endLag = 400;
    constexpr int tooShort = 5;
    const Correlation correlation(samples, start, length);
    LagListing listing;
    for (int lag = 1; lag < endLag; lag += step) {
        const std::int64_t value = correlation.at(lag);
        // Very short lags are listed but cannot win, since a signal shifted by a few samples still
        // closely resembles itself.
        if (lag > tooShort && value > listing.strongest.value) listing.strongest = {lag, value};
        listing.text += lagLine(lag, value);
    }
    return listing;
}

std::string CorrelationRace::three_methods_read_autoCorr(Samples samples, const Course& course) {
    constexpr int comparedLag = 55;
    std::string report;
    for (int way = 0; way < std::ssize(totals_); ++way) {
        const double began = microseconds_();
        const std::vector<LagPeak> values = correlate(samples, course, static_cast<Way>(way));
        // The clock stops before any text is made, but the copying in the first way is counted.
        // The sum runs on over calls, so the report shows a running total.
        totals_[way] += microseconds_() - began;
        // This stays 0 when the compared lag is not visited, as when thinned lags go from 40 by 2
        // and pass over 55.
        std::int64_t compared = 0;
        for (const auto [lag, value] : values) {
            if (lag == comparedLag) compared = value;
            if (course.show) report += lagLine(lag, value);
        }
        report += fmt::format("time test {} = {}, val54={}\n", way + 1, totals_[way], compared);
    }
    return report;
}

}  // namespace pitch
