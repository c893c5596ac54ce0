// A gain that moves in a straight line to a target, counted in output samples.
#pragma once

#include <cstdint>

namespace runtime {

class GainRamp {
public:
    GainRamp() = default;
    explicit GainRamp(double gain) : target_(gain) {}

    double gain() const { return target_ - slope_ * static_cast<double>(samplesLeft_); }
    double slope() const { return samplesLeft_ > 0 ? slope_ : 0; }
    std::int64_t samplesLeft() const { return samplesLeft_; }
    bool isSilent() const { return samplesLeft_ == 0 && target_ == 0; }

    /// Starts a new ramp from the present gain.
    void moveTo(double target, std::int64_t samples) {
        // A fade that is restarted again and again would otherwise never arrive.
        const bool hasFaded = target == 0 && gain() < inaudible;
        const std::int64_t length = hasFaded ? 0 : samples;
        slope_ = length > 0 ? (target - gain()) / static_cast<double>(length) : 0;
        target_ = target;
        samplesLeft_ = length;
    }

    void advance(std::int64_t samples) { samplesLeft_ = samples < samplesLeft_ ? samplesLeft_ - samples : 0; }

private:
    static constexpr double inaudible = 1e-4;

    double target_ = 0;
    double slope_ = 0;
    std::int64_t samplesLeft_ = 0;
};

}  // namespace runtime
