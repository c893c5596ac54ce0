// A window as the game's display. As a phone's display, the window's shape is its orientation, and an
// orientation lock turns the window.
#pragma once

#include <optional>

#include "platform/sdl/gl_window.h"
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
    /// Keeps the window's middle where it is, and the window on its monitor.
    void reshape(runtime::Size size);

    GlWindow& window_;
    bool isDesktop_;
    runtime::OrientationLock lock_ = runtime::OrientationLock::none;
    std::optional<runtime::Size> sizeBeforeTurn_;
    runtime::Size askedSize_;
};

}  // namespace platform
