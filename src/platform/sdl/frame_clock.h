// Real time, and the pace of 60 frames a second whatever the monitor's rate.
#pragma once

#include <chrono>

#include "runtime/device/device.h"

namespace platform {

class FrameClock : public runtime::Clock {
public:
    double seconds() const override;

    /// Sleeps until the next frame is due, and returns how much time that frame stands for.
    double awaitFrame();
    /// The time since the last frame does not count: the game was not running.
    void resume() { lastFrame_ = seconds(); }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    double lastFrame_ = 0;
};

}  // namespace platform
