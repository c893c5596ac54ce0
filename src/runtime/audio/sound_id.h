// The handle of a sound in the mixer.
#pragma once

#include <cstdint>

namespace runtime {

/// Safe to keep after its sound has ended: it then reads as silent, and calls on it do nothing.
enum class SoundId : std::uint64_t { none = 0 };

}  // namespace runtime
