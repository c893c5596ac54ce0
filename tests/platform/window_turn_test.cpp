// A window that stands for a phone: the sizes that it is given as the screens lock and free its orientation.
#include "platform/window_turn.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace platform {
namespace {

using runtime::OrientationLock;
using runtime::Size;

constexpr auto none = OrientationLock::none;
constexpr auto landscape = OrientationLock::landscape;
constexpr auto reversed = OrientationLock::landscapeReversed;
constexpr auto portrait = OrientationLock::portrait;

/// One move: the player gives the window a size, or a screen asks for a lock.
struct Move {
    // When this is set the move is the player's, and lock and asked are not looked at.
    std::optional<Size> playerSize;
    OrientationLock lock = none;
    // Empty means that the lock must leave the window's size as it is.
    std::optional<Size> asked;  ///< the size that the window must then take
};

Move player(Size size) {
    return {size};
}
Move locks(OrientationLock lock, std::optional<Size> asked = std::nullopt) {
    return {std::nullopt, lock, asked};
}

TEST(WindowTurn, LeavingAScreenGivesBackTheSizeThatTheWindowHadWhenItOpened) {
    // Each story is one run of moves on a new WindowTurn. In the fourth, the landscape lock turns
    // 500 x 900 into 900 x 500, but the player then chooses 1280 x 720; releasing the lock asks
    // for nothing, since going back to 500 x 900 would undo that choice.
    const std::vector<std::pair<const char*, std::vector<Move>>> stories{
        {"upright menu, free practice and back",
         {player({500, 900}), locks(landscape, Size{900, 500}), locks(none, Size{500, 900})}},
        {"the other landscape side turns nothing",
         {player({500, 900}), locks(landscape, Size{900, 500}), locks(reversed),
          locks(none, Size{500, 900})}},
        {"the tiles game stands a lying window up",
         {player({1280, 720}), locks(portrait, Size{720, 1280}), locks(none, Size{1280, 720})}},
        {"the player's size in free practice is kept in the menu and after",
         {player({500, 900}), locks(landscape, Size{900, 500}), player({1280, 720}), locks(none),
          locks(landscape), locks(none)}},
        {"a size given in the menu is the one that the next visit gives back",
         {player({500, 900}), locks(landscape, Size{900, 500}), locks(none, Size{500, 900}),
          player({1280, 720}), locks(landscape), locks(none)}},
        {"a size given while a screen holds the lock is kept, and a later turn gives back the size before it",
         {player({1280, 720}), locks(portrait, Size{720, 1280}), player({1280, 720}), locks(none),
          player({600, 1000}), locks(landscape, Size{1000, 600}), locks(none, Size{600, 1000})}},
    };
    for (const auto& [story, moves] : stories) {
        WindowTurn turn;
        Size window;
        for (size_t step = 0; step < moves.size(); ++step) {
            const Move& move = moves[step];
            if (move.playerSize) {
                // The turn is not told of the player's size. It can notice it only from the window
                // size passed with the next lock.
                window = *move.playerSize;
                continue;
            }
            const std::optional<Size> asked = turn.lock(move.lock, window);
            EXPECT_EQ(asked, move.asked) << story << ", move " << step;
            // Reports the size that the window really took, here exactly the one asked for. The
            // turn needs it to tell its own change from one by the player.
            if (asked) turn.given(window = *asked);
        }
    }
}

TEST(WindowTurn, AWindowCutToFitTheMonitorStillTurnsBack) {
    WindowTurn turn;
    EXPECT_EQ(turn.lock(portrait, {1600, 700}), (Size{700, 1600}));
    // The monitor allows less than the 700 x 1600 asked for, so the window is cut in proportion:
    // 1600 * 600 / 700 = 1371.4.
    turn.given({600, 1371.4});
    // The window now says 1371 instead of 1371.4. That rounding must not pass for a resize by the
    // player, or the old 1600 x 700 would not be given back.
    EXPECT_EQ(turn.lock(none, {600, 1371}), (Size{1600, 700}));
}

}  // namespace
}  // namespace platform
