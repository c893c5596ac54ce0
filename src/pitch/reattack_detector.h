// Hears a key being struck again, so that one long note does not confirm a row of repeated tiles.
#pragma once

#include "pitch/envelope.h"
#include "pitch/samples.h"

namespace pitch {

class ReattackDetector {
public:
    /// Starts to follow the strike confirmed at `pos_check_start` of `buffer`. The envelope carries over.
    void lock(Samples buffer, int pos_check_start);

    /// Follows the next buffer; true as soon as it holds a new strike.
    bool find_energy_DecIncrease_autoC(Samples buffer);

private:
    enum class Stage {
        dif2_stage_track_peak,
        dif2_stage_wait_rise,
        dif2_stage_first_rise,
        dif2_stage_wait_second_rise,
        dif2_stage_second_rise,
    };

    bool follow(Samples buffer);
    bool isAttack(double dif2) const;
    void advanceStage(double dif2, int position);

    Envelope envelope_;
    Stage stage_dif2_ = Stage::dif2_stage_track_peak;
    double max_dif2_ = 0;
    double max_dif2_second_ = 0;
    int pos_check_start_ = 0;
};

}  // namespace pitch
