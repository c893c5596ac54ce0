// A window as the game's display. As a phone's display, the window's shape is its orientation, and an
// orientation lock turns the window.
#pragma once

#include "platform/sdl/gl_window.h"
#include "platform/window_turn.h"
#include "runtime/device/device.h"

namespace platform {

class WindowDisplay : public runtime::Display {
public:
    WindowDisplay(GlWindow& window, bool isDesktop);

    runtime::Size pixels() const override;
    runtime::Orientation orientation() const override;
    void lockOrientation(runtime::OrientationLock lock) override;
    void setWindowSize(runtime::Size size) override;
    void setWindowPosition(runtime::Point at) override;
    void allowPowerSaving(bool allow) override;

private:
    bool isWindowUpright() const;
    /// Keeps the window's middle where it is, and the window on its monitor. Returns the size it gave.
    runtime::Size reshape(runtime::Size size);

    GlWindow& window_;
    bool isDesktop_;
    WindowTurn turn_;
    runtime::Size askedSize_;
};

}  // namespace platform
