/*
 * Draws a contact button that remembers a press, and the player's coins as a number under a coin.
 * The coins' picture and their box come from the same two helpers, so a change to coinCentre or
 * digitsRoom moves both together.
 */
#include "catalogue/dormant/top_bar_extras.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "catalogue/top_bar/buttons.h"
#include "catalogue/top_bar/language_picker.h"
#include "catalogue/widgets/label.h"
#include "catalogue/widgets/layout.h"

namespace catalogue {
namespace {

using runtime::Rect;
namespace colour = runtime::colour;

constexpr runtime::Sprite sContact{"sContact", runtime::origin::centre};
constexpr runtime::Sprite sScoreCoin{"sScoreCoin", runtime::origin::centre};

constexpr double coinHeight = 50;
constexpr double coinsScale = 0.466;
constexpr double digitsHeight = 50;

runtime::Point coinCentre() {
    return {app::global.ww - 4 * coinHeight - 115, coinHeight / 2 + 45};
}

/// Under the coin, as wide as it may be while it keeps clear of the language button's flag on its left and
/// of the favourites on its right. More digits than it holds are drawn smaller.
Rect digitsRoom() {
    constexpr double gap = 4;
    const runtime::Point coin = coinCentre();
    // The nearer neighbour sets the half width for both sides, which keeps the digits centred
    // under the coin.
    const double halfWidth = std::min(coin.x - languageSlot().right(), favouritesSlot().x - coin.x) - gap;
    return Rect::around({coin.x, coin.y + coinHeight / 2 + digitsHeight / 2}, {2 * halfWidth, digitsHeight});
}

}  // namespace

std::string coinsText(double coins) {
    using Count = long long;
    // This is 2 to the 63rd, the first value too large for the count. Converting it or anything
    // above would be undefined, so such values take the maximum instead.
    constexpr double beyondCounts = 0x1p63;
    // Written as a negation so that a value that is not a number also gives "0000". Fractions are
    // cut off below: 12.7 becomes "0012".
    if (!(coins > 0)) return fmt::format("{:04}", 0);
    const Count count = coins < beyondCounts ? static_cast<Count>(coins) : std::numeric_limits<Count>::max();
    return fmt::format("{:04}", count);
}

std::optional<Rect> oContact::box() const {
    return slotFromTheRight(415);
}

void oContact::step() {
    if (!handler.topBarTakesInput()) return;
    tap_.follow(*box());
    // Nothing here sets it back, so one press counts for as long as the button exists.
    if (runtime::input().pointer().pressedIn(*box())) isSelected_ = true;
}

void oContact::draw(runtime::Canvas& canvas) {
    if (handler.searchIsOpen()) return;
    canvas.sprite(sContact, box()->centre(), {.tint = tap_.isHeld() ? colour::grey : colour::white});
}

std::optional<Rect> oCoins::box() const {
    const Rect digits = digitsRoom();
    return Rect{digits.x, coinCentre().y - coinHeight / 2, digits.width, coinHeight + digits.height};
}

void oCoins::draw(runtime::Canvas& canvas) {
    canvas.sprite(sScoreCoin, coinCentre(), {.scale = coinHeight / sScoreCoin.height()});
    drawLabel(canvas, digitsRoom(), coinsText(app::global.playerCoins),
              {.scale = coinsScale, .paint = {colour::yellow}});
}

}  // namespace catalogue
