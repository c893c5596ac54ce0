// Two more buttons for the top bar, which the menu does not show: one to get in touch, and the player's
// coins.
#pragma once

#include <string>

#include "catalogue/screen/menu.h"
#include "catalogue/widgets/tap.h"
#include "runtime/objects/object.h"

namespace catalogue {

/// Only remembers that it was pressed: nothing follows yet.
class oContact : public runtime::Object {
public:
    explicit oContact(const Menu& menu) : Object("oContact"), handler(menu) {}

    bool isSelected() const { return isSelected_; }

    void step() override;
    void draw(runtime::Canvas& canvas) override;
    std::optional<runtime::Rect> box() const override;

private:
    const Menu& handler;
    Tap tap_;
    bool isSelected_ = false;
};

/// The coins, under a coin. It takes no press, and stays when the search bar opens. It stands where the
/// share button stands now, so a screen shows one or the other.
class oCoins : public runtime::Object {
public:
    oCoins() : Object("oCoins") {}

    void draw(runtime::Canvas& canvas) override;
    std::optional<runtime::Rect> box() const override;
};

/// At least four digits, as a counter shows them: 7 is "0007", and more digits as they come. Below 0, and
/// beyond what a count holds, the nearest that it holds.
std::string coinsText(double coins);

}  // namespace catalogue
