#include "runtime/chance.h"

#include <cmath>

namespace runtime {

// SplitMix64. The standard library's distributions differ from one compiler to the next.
double Chance::real(double low, double high) {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    bits ^= bits >> 31;
    return low + (high - low) * static_cast<double>(bits >> 11) * 0x1p-53;
}

int Chance::integer(int low, int high) {
    return low + static_cast<int>(std::floor(real(0, high - low + 1)));
}

}  // namespace runtime
