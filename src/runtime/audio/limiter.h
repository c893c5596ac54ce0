// Turns the mix down, softly, for as long as it would otherwise clip.
#pragma once

#include <cstdint>
#include <span>

namespace runtime {

class Limiter {
public:
    /// `mix` is on the scale of 16-bit samples, and as long as `out`. A quiet mix passes unchanged.
    void process(std::span<const float> mix, std::span<std::int16_t> out);

private:
    float peak_ = 0;
};

}  // namespace runtime
