// While the played part rests, the game counts the seconds to its next note, and offers to skip them.
#pragma once

#include "game/strip/strip.h"

namespace game {

struct RestCount {
    static constexpr int none = -1;

    void measure(const Strip& strip);
    void clearSkip() { skip_to_next_TIME = skip_to_next_TIME_attack = none; }
    void clearEnd() { about_to_end_time = about_to_end_time_attack = none; }

    bool showsCount() const;
    /// Only in the middle of a long rest: the player has had time to listen, and there is still time to save.
    bool offersSkip() const;
    bool offersEnd() const;

    /// Whole seconds until the next tile reaches the start line, and the most that this rest has counted.
    int skip_to_next_TIME = none;
    int skip_to_next_TIME_attack = none;
    /// The song position that puts that tile on the start line.
    double skip_to_next_ADD_Y = 0;

    /// The same pair for the song's end. Only a developer's key brings that prompt up.
    int about_to_end_time = none;
    int about_to_end_time_attack = none;
};

}  // namespace game
