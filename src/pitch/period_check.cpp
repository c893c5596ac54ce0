/*
 * Decides whether a window of samples repeats at the period of one note. After a loudness gate,
 * the correlation is measured near the period, then at shorter lags, near two periods, in between
 * and near three periods, and the first step that fails names the reason. The order matters beyond
 * speed: the strongest lag and its interpolated period, found by the early steps, are what later
 * ones compare with.
 */
#include "pitch/period_check.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "pitch/correlation.h"
#include "pitch/note_table.h"

namespace pitch {
namespace {

using enum Verdict;

/// Why a step refuses the window; empty when the step passes.
using Refusal = std::optional<Verdict>;

constexpr int windowLength = 30;
constexpr int mag_threshold = 100;
constexpr int weakestPeak = mag_threshold * windowLength;

Refusal quietGate(Samples samples, int wished, int start, bool isLastWindow) {
    constexpr int firstUngatedNote = 72;  // high notes die away too fast to ask for loudness
    constexpr int quiet = 250;
    constexpr int quietLast = 150;
    if (wished >= firstUngatedNote) return {};
    int peak = 0;
    for (int i = 0; i < windowLength; ++i) peak = std::max(peak, std::abs(sampleAt(samples, start + i)));
    // A peak of 200 is refused in an earlier window but passes in the last.
    if (peak >= (isLastWindow ? quietLast : quiet)) return {};
    return isLastWindow ? autoC_quiet_last : autoC_quiet;
}

class PeriodCheck {
public:
    // Throws for a note without a check record. The record is kept by reference, which the static
    // note table allows.
    PeriodCheck(Samples samples, int wished, int start)
        : correlation_(samples, start, windowLength),
          wished_(wished),
          lags_(note(wished).correct_note1.value()) {}

    Verdict run() {
        if (const Refusal refusal = aroundPeriod()) return *refusal;
        if (const Refusal refusal = firstPeak()) return *refusal;
        if (const Refusal refusal = shorterRivals()) return *refusal;
        if (const Refusal refusal = secondPeak()) return *refusal;
        if (const Refusal refusal = rivalsBetweenPeaks()) return *refusal;
        return thirdPeak().value_or(autoC_confirmed);
    }

private:
    /// The cheap way out for most wrong notes. These lags also win a tie with the rest of the window.
    Refusal aroundPeriod() {
        // Up here a period is under seven samples, so the next lag is out of phase even for the right note.
        constexpr int firstNoteWithCoarseLags = 98;
        const int period = lags_.bin_estimated_floored;
        for (const int lag : {period, period - 1, period + 1}) {
            const std::int64_t value = correlation_.at(lag);
            if (value < 0 && (lag == period || wished_ < firstNoteWithCoarseLags)) {
                return autoC_negative_at_period;
            }
            if (value > first_.value) first_ = {lag, value};
        }
        return {};
    }

    Refusal firstPeak() {
        if (const LagPeak peak = strongestIn(lags_.first); peak.value > first_.value) first_ = peak;
        if (first_.value < weakestPeak) return autoC_weak_first;
        // A maximum at the end of the search range may only be the flank of a peak outside it.
        if (lags_.first.endsAt(first_.lag)) return autoC_edge_first;
        period_ = correlation_.interpolated(first_.lag);
        if (!lags_.first.tolerates(period_)) return autoC_off_range_first;
        return {};
    }

    Refusal secondPeak() const {
        const LagPeak peak = strongestIn(lags_.second);
        if (peak.value < weakestPeak) return autoC_weak_second;
        if (lags_.second.endsAt(peak.lag)) return autoC_edge_second;
        const double lag = correlation_.interpolated(peak.lag);
        // The half-lag test is the looser one: for a period of 100 samples 197.8 misses the second
        // window, which starts at 197.96, but its half of 98.9 lies within the first.
        if (!lags_.second.tolerates(lag) && !lags_.first.tolerates(lag / 2)) return autoC_off_range_second;
        return {};
    }

    Refusal thirdPeak() const {
        const LagPeak peak = strongestIn(lags_.third);
        if (peak.value < weakestPeak) return autoC_weak_third;
        if (lags_.third.endsAt(peak.lag)) return autoC_edge_third;
        const double lag = correlation_.interpolated(peak.lag);
        // Upward the limit is on the mean of the last two periods. With a period of 20 samples the
        // first window ends at 20.88: a third peak at 61.4 fails after a measured period of 19.6,
        // as (61.4 - 19.6) / 2 = 20.9, but passes after 20.4.
        if (lag < lags_.third.bin_estimated_from || (lag - period_) / 2 > lags_.first.bin_estimated_to) {
            return autoC_off_range_third;
        }
        return {};
    }

    Refusal shorterRivals() const {
        constexpr int tooShortToRival = 5;
        return rivalsBetween(tooShortToRival, lags_.first.bin_start_check, autoC_shorter_lag_wins);
    }

    Refusal rivalsBetweenPeaks() const {
        return rivalsBetween(lags_.first.bin_end_check, lags_.second.bin_start_check, autoC_between_lag_wins);
    }

    /// Looks downward for a lag that beats the period, in strides that lengthen through the troughs.
    Refusal rivalsBetween(int low, int high, Verdict rivalWins) const {
        constexpr int stride = 3;
        constexpr int troughStride = 5;
        for (int lag = high - 1; lag > low;) {
            std::int64_t value = correlation_.firstHalfAt(lag);
            // A negative first half already marks a trough, so the second half is not computed.
            if (value >= 0) value += correlation_.secondHalfAt(lag);
            if (value > first_.value) return rivalWins;
            // The stride skips two lags, so near a strong value the neighbours are measured too.
            // Against a first peak of 8000 a value of 4500 prompts this, and 3900 does not.
            if (2 * value > first_.value) {
                if (correlation_.at(lag - 1) > first_.value) return autoC_left_neighbour_wins;
                if (correlation_.at(lag + 1) > first_.value) return autoC_right_neighbour_wins;
            }
            lag -= value < 0 ? troughStride : stride;
        }
        return {};
    }

    LagPeak strongestIn(const LagWindow& window) const {
        return correlation_.strongest(window.bin_start_check, window.bin_end_check);
    }

    Correlation correlation_;
    int wished_;
    const CheckRecord& lags_;
    // Strongest lag so far; final once firstPeak() has passed.
    LagPeak first_;
    // The interpolated lag of that peak, in samples; 0 until firstPeak() sets it.
    double period_ = 0;
};

}  // namespace

Verdict get_frequency_lag_range_from_pos(Samples samples, int wished, int start, bool isLastWindow) {
    if (const Refusal refusal = quietGate(samples, wished, start, isLastWindow)) return *refusal;
    return PeriodCheck(samples, wished, start).run();
}

}  // namespace pitch
