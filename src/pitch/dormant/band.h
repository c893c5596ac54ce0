// A range of frequencies, both ends excluded.
#pragma once

#include <algorithm>

namespace pitch {

struct Band {
    double low, high;

    bool holds(double frequency) const { return low < frequency && frequency < high; }
    Band widenedTo(Band other) const { return {std::min(low, other.low), std::max(high, other.high)}; }
};

}  // namespace pitch
