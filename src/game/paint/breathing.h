// A picture's gentle swelling and shrinking, which draws the eye to it.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

/// The scale is the cosine of an angle that swings between two limits, a degree a frame.
class Breathing {
public:
    explicit Breathing(double limitDegrees) : limit_(limitDegrees) {}

    double scale() const { return std::cos(ang_ * std::numbers::pi / 180); }

    void advance(double frames) {
        ang_ = std::clamp(ang_ + (angUp_ ? frames : -frames), -limit_, limit_);
        if (std::abs(ang_) >= limit_) angUp_ = ang_ < 0;
    }

private:
    double limit_;
    double ang_ = 0;
    bool angUp_ = true;
};

}  // namespace game
