// The last second from the microphone, so that a note too low for one buffer can reach into earlier ones.
#pragma once

#include <cstdint>
#include <vector>

#include "pitch/samples.h"

namespace pitch {

class SampleStore {
public:
    static constexpr int capacity = sampleRate;

    SampleStore() { audio_buffer_.reserve(capacity); }

    /// Joins a recorded buffer to the earlier ones, without allocating.
    void append(Samples buffer);

    /// Call at every gap in the recording: what came before it must not be joined to what follows.
    void clear();

    Samples latest() const { return latestWith(0); }

    /// The latest buffer, preceded by as many of `earlier` samples as there are.
    Samples latestWith(int earlier) const;

private:
    std::vector<std::int16_t> audio_buffer_;
    int latestLength_ = 0;
};

}  // namespace pitch
