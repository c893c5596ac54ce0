// How a window that stands for a phone's screen turns when the game locks its orientation, and turns
// back when the lock is freed. The size that the player gives the window is theirs: once they have
// resized it, it is not turned back to the size it had before.
#pragma once

#include <optional>

#include "runtime/device/device.h"

namespace platform {

class WindowTurn {
public:
    runtime::OrientationLock lock() const { return lock_; }

    /// The size that the window must take for this lock, if it must change.
    std::optional<runtime::Size> lock(runtime::OrientationLock lock, runtime::Size window);
    /// The size that the window was given for the last turn: less than asked, where the monitor is smaller.
    void given(runtime::Size size) { turnedTo_ = size; }

private:
    runtime::OrientationLock lock_ = runtime::OrientationLock::none;
    std::optional<runtime::Size> sizeBeforeTurn_;
    runtime::Size turnedTo_;
};

}  // namespace platform
