#include "pitch/reattack_detector.h"

#include <algorithm>

namespace pitch {

void ReattackDetector::lock(Samples buffer, int pos_check_start) {
    stage_dif2_ = Stage::dif2_stage_track_peak;
    max_dif2_ = max_dif2_second_ = 0;
    pos_check_start_ = pos_check_start;
    follow(buffer);  // an attack in the confirming buffer itself releases nothing
}

bool ReattackDetector::find_energy_DecIncrease_autoC(Samples buffer) {
    if (follow(buffer)) return true;
    pos_check_start_ = 0;
    return false;
}

bool ReattackDetector::follow(Samples buffer) {
    for (int start = 0; start < lengthOf(buffer); start += Envelope::stride) {
        const int position = start + Envelope::skip_samples;
        const Envelope next = envelope_.after(sampleAt(buffer, position));
        if (isAttack(next.dif2)) return true;
        advanceStage(next.dif2, position);
        envelope_ = next;
    }
    return false;
}

/// A rise is a strike when it is a fair share of the confirmed one. A second rise releases the lock
/// however weak it was, so that a soft repeat cannot hold the song for ever.
bool ReattackDetector::isAttack(double dif2) const {
    constexpr double firstRiseShare = 0.5;
    constexpr double secondRiseShare = 0.35;
    if (stage_dif2_ == Stage::dif2_stage_first_rise) return dif2 > firstRiseShare * max_dif2_;
    if (stage_dif2_ != Stage::dif2_stage_second_rise) return false;
    return dif2 > secondRiseShare * (max_dif2_ + max_dif2_second_) || dif2 < 0;
}

void ReattackDetector::advanceStage(double dif2, int position) {
    using enum Stage;
    switch (stage_dif2_) {
        case dif2_stage_track_peak:
            max_dif2_ = std::max(max_dif2_, dif2);
            if (position >= pos_check_start_ && dif2 < 0) stage_dif2_ = dif2_stage_wait_rise;
            break;
        case dif2_stage_wait_rise:
            if (dif2 > 0) stage_dif2_ = dif2_stage_first_rise;
            break;
        case dif2_stage_first_rise:
            max_dif2_second_ = std::max(max_dif2_second_, dif2);
            if (dif2 < 0) stage_dif2_ = dif2_stage_wait_second_rise;
            break;
        case dif2_stage_wait_second_rise:
            if (dif2 > 0) stage_dif2_ = dif2_stage_second_rise;
            break;
        case dif2_stage_second_rise: break;
    }
}

}  // namespace pitch
