#include "platform/sdl/frame_clock.h"

#include <SDL_timer.h>

#include <utility>

#include "runtime/engine.h"

namespace platform {

double FrameClock::seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

double FrameClock::awaitFrame() {
    constexpr double period = 1.0 / runtime::framesPerSecond;
    const double now = seconds();
    const double ahead = lastFrame_ + period - now;
    // A frame that is only a little late keeps the beat, so that the tiles move by even steps.
    if (ahead < -period / 2) return now - std::exchange(lastFrame_, now);

    if (ahead > 0) SDL_Delay(static_cast<Uint32>(ahead * 1000));
    lastFrame_ += period;
    return period;
}

}  // namespace platform
