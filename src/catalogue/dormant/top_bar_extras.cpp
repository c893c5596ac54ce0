#include "catalogue/dormant/top_bar_extras.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/storage/progress.h"
#include "catalogue/top_bar/buttons.h"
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
/// Room for the digits under the coin.
constexpr runtime::Size digitsRoom{160, 50};

runtime::Point coinCentre() {
    return {app::global.ww - 4 * coinHeight - 115, coinHeight / 2 + 45};
}

}  // namespace

std::string coinsText(double coins) {
    const double shown = std::isnan(coins) ? 0 : std::clamp(std::floor(coins), 0.0, app::mostCoins);
    return fmt::format("{:04}", static_cast<long long>(shown));
}

std::optional<Rect> oContact::box() const {
    return slotFromTheRight(415);
}

void oContact::step() {
    if (!handler.topBarTakesInput()) return;
    tap_.follow(*box());
    if (runtime::input().pointer().pressedIn(*box())) isSelected_ = true;
}

void oContact::draw(runtime::Canvas& canvas) {
    if (handler.searchIsOpen()) return;
    canvas.sprite(sContact, box()->centre(), {.tint = tap_.isHeld() ? colour::grey : colour::white});
}

std::optional<Rect> oCoins::box() const {
    const runtime::Point at = coinCentre();
    return Rect{at.x - digitsRoom.width / 2, at.y - coinHeight / 2, digitsRoom.width,
                coinHeight + digitsRoom.height};
}

void oCoins::draw(runtime::Canvas& canvas) {
    const runtime::Point at = coinCentre();
    canvas.sprite(sScoreCoin, at, {.scale = coinHeight / sScoreCoin.height()});
    const Rect digits = Rect::around({at.x, at.y + coinHeight / 2 + digitsRoom.height / 2}, digitsRoom);
    drawLabel(canvas, digits, coinsText(app::global.playerCoins),
              {.scale = coinsScale, .paint = {colour::yellow}});
}

}  // namespace catalogue
