// The countdown from the last tile to the song's end, which gives the last note time to ring.
#pragma once

#include <algorithm>

namespace game {

class EndTimer {
public:
    void set(int frames) { left_ = std::max(frames, 1); }
    void cancel() { left_ = 0; }
    bool running() const { return left_ > 0; }
    /// Counts a frame, and says whether it was the last.
    bool runsOut() { return running() && --left_ == 0; }

private:
    int left_ = 0;
};

}  // namespace game
