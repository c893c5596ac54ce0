/*
 * Snaps records to a grid by their time from the start, so that rounding errors do not add up.
 */
#include "song/quantiser.h"

#include <cmath>

namespace song {

double gridStep(double grid, double quarterTicks, bool imported) {
    return grid * (imported ? 0.5 : 0.25) * quarterTicks / quarter_ticks_app;
}

void quantise(Records& records, double step) {
    double time = 0;
    double previousPoint = 0;
    for (SongEvent& record : records) {
        time += record.eventDelta;
        const double point = std::floor(time / step + 0.5);
        // With a step of 60, deltas 80, 80, 80 become 60, 120, 60 and still total 240.
        record.eventDelta = (point - previousPoint) * step;
        previousPoint = point;
    }
}

}  // namespace song
