#include "game/play/rest_count.h"

#include <algorithm>

#include "game/mode.h"
#include "runtime/engine.h"

namespace game {
namespace {

/// A rest is measured once the note before it has come below this line. The player of the practice and
/// master levels is through with a note long before it has sounded.
double target_y_timing() {
    constexpr double yKeep = 408.403;
    return isWatchLevel() ? octave_y : yKeep;
}

}  // namespace

void RestCount::measure(const Strip& strip) {
    if (strip.currently_active == 0) return;
    if (strip.currently_active >= strip.numberOfBlocks()) return clearSkip();
    if (strip[strip.currently_active - 1].topOfNote() <= target_y_timing()) return;

    const Tile& next = strip[strip.currently_active];
    if (hasReached(next.y(), strip.topScreen()) || strip.addy_fixed() <= 0) return clearSkip();

    constexpr double longestCount = 99'999;
    const double frames = (strip.topScreen() - next.y()) / strip.addy_fixed();
    skip_to_next_TIME = static_cast<int>(std::min(frames / runtime::framesPerSecond, longestCount));
    skip_to_next_TIME_attack = std::max(skip_to_next_TIME_attack, skip_to_next_TIME);
    skip_to_next_ADD_Y = strip.topScreen() - next.yOriginal;
}

bool RestCount::showsCount() const {
    const int minimum_time_to_suggest_skip = isSheetMode() ? 6 : 3;
    return skip_to_next_TIME_attack >= minimum_time_to_suggest_skip;
}

bool RestCount::offersSkip() const {
    constexpr int worthSaving = 3;
    constexpr int listenedFor = 2;
    return showsCount() && skip_to_next_TIME > worthSaving &&
           skip_to_next_TIME_attack - skip_to_next_TIME > listenedFor;
}

bool RestCount::offersEnd() const {
    constexpr int worthEnding = 4;
    return about_to_end_time_attack >= worthEnding && about_to_end_time != 0;
}

}  // namespace game
