// Random numbers. The same seed gives the same numbers on every platform.
#pragma once

#include <cstdint>

namespace runtime {

class Chance {
public:
    explicit Chance(std::uint64_t seed) : state_(seed) {}

    /// From `low` up to, but not including, `high`.
    double real(double low, double high);
    /// From `low` to `high`, both included.
    int integer(int low, int high);

private:
    std::uint64_t state_;
};

}  // namespace runtime
