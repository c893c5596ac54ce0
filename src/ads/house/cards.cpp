/*
 * Holds a fixed table of cards and picks from it by a running number, so that callers can count on
 * without knowing how many there are.
 */
#include "ads/house/cards.h"

#include <iterator>

namespace ads {
namespace {

using runtime::rgb;
using runtime::origin::centre;

// clang-format off
constexpr Card cards[] = {
    {"ad_learn_title", "ad_learn_line", {"adIcon_learn", centre}, {"adPicture_learn", centre},
     rgb(38, 120, 226), rgb(22, 40, 120)},
    {"ad_read_title", "ad_read_line", {"adIcon_read", centre}, {"adPicture_read", centre},
     rgb(16, 150, 136), rgb(8, 66, 84)},
    {"ad_tap_title", "ad_tap_line", {"adIcon_tap", centre}, {"adPicture_tap", centre},
     rgb(142, 78, 220), rgb(58, 28, 122)},
    {"ad_listen_title", "ad_listen_line", {"adIcon_listen", centre}, {"adPicture_listen", centre},
     rgb(222, 84, 84), rgb(112, 26, 70)},
    {"ad_improvise_title", "ad_improvise_line", {"adIcon_improvise", centre}, {"adPicture_improvise", centre},
     rgb(214, 118, 28), rgb(122, 46, 30)},
};
// clang-format on

}  // namespace

// With five cards, 4 gives the last and 5 the first again. The table is static, so the reference
// stays valid.
const Card& cardNumber(int number) {
    return cards[number % std::ssize(cards)];
}

}  // namespace ads
