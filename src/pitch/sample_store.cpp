/*
 * Keeps the newest samples by dropping the oldest, and remembers how many came last.
 */
#include "pitch/sample_store.h"

#include <algorithm>

namespace pitch {

void SampleStore::append(Samples buffer) {
    latestLength_ = std::min(lengthOf(buffer), capacity);
    // With 15000 samples held and 2000 new ones, the oldest 1000 go and 16000 remain.
    const int overflow = std::max(0, lengthOf(audio_buffer_) + latestLength_ - capacity);
    audio_buffer_.erase(audio_buffer_.begin(), audio_buffer_.begin() + overflow);
    audio_buffer_.insert(audio_buffer_.end(), buffer.end() - latestLength_, buffer.end());
}

void SampleStore::clear() {
    audio_buffer_.clear();
    latestLength_ = 0;
}

Samples SampleStore::latestWith(int earlier) const {
    return Samples(audio_buffer_).last(std::min(latestLength_ + earlier, lengthOf(audio_buffer_)));
}

}  // namespace pitch
