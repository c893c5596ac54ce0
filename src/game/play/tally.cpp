/*
 * Judges a press by where the tile's bottom stands, and books it in the counts of Tally.
 */
#include "game/play/tally.h"

#include <utility>

#include "game/strip/lines.h"

namespace game {
namespace {

Rhythm rhythmAt(double y) {
    const auto isBetween = [y](double top, double bottom) {
        return hasReached(y, top) && !isBelow(y, bottom);
    };
    constexpr double reach = accuracyBandHeight / 2;
    // Tested first, so a height that lies in both bands counts as accurate.
    if (isBetween(accuracyLineTop, accuracyLineBottom)) return Rhythm::rhythmAccurate;
    if (isBetween(y_trigger_other_hand - reach, y_trigger_other_hand + reach)) {
        return Rhythm::rhythmNotAccurate;
    }
    return Rhythm::rhythmFarAway;
}

}  // namespace

Rhythm Tally::checkyAccuracy_zub(Tile& pressed) {
    const Rhythm rhythm = rhythmAt(pressed.y());
    switch (rhythm) {
        case Rhythm::rhythmAccurate: ++hitsAccurate; break;
        case Rhythm::rhythmNotAccurate: ++hitsNotAccurate; break;
        case Rhythm::rhythmFarAway: ++hitsFarAway; break;
    }
    // A far press leaves pointsRecieved untouched, as the && stops before the exchange. A tile
    // earns one point at most.
    if (rhythm != Rhythm::rhythmFarAway && !std::exchange(pressed.pointsRecieved, true)) ++gamePoints;
    thumb_up = rhythm == Rhythm::rhythmAccurate ? thumb_show_time : 0;
    return rhythm;
}

}  // namespace game
