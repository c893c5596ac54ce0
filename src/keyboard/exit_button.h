// The button that leaves a keyboard screen for the menu.
#pragma once

#include <functional>

#include "runtime/objects/object.h"

namespace keyboard {

class oExit_ZUB : public runtime::Object {
public:
    /// Left as they are, the callbacks make a button that is always there.
    struct Host {
        runtime::Point at;
        /// When false the button sees this frame out, and then sleeps until it is activated.
        std::function<bool()> staysAwake = [] { return true; };
        std::function<bool()> isHidden = [] { return false; };
        std::function<bool()> takesPress = [] { return true; };
        /// A light page lies behind the button, on which its white outline would not be seen.
        std::function<bool()> standsOnPage = [] { return false; };
    };

    explicit oExit_ZUB(Host host);

    void drawGuiEnd(runtime::Canvas& canvas) override;
    std::optional<runtime::Rect> box() const override;

    /// The button was tapped, and the screen is being left.
    bool isTouched() const { return isTouched_; }

private:
    void followFinger();

    Host host_;
    bool isPressed_ = false;
    bool isTouched_ = false;
};

}  // namespace keyboard
