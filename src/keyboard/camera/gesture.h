// The player's hand on the game camera: one finger drags the view, two pinch it.
#pragma once

#include <array>

#include "keyboard/camera/range_box.h"

namespace keyboard {

class Gesture {
public:
    enum class Kind { none, drag, pinch };

    /// Follows the first two fingers for one frame, and moves the box as they ask.
    Kind follow(RangeBox& box, double cameraWidth);

private:
    struct Grip {
        bool counts = false;
        double roomX = 0;
        double guiX = 0;
    };
    using Grips = std::array<Grip, 2>;

    static Grip gripOf(int finger);
    void drag(RangeBox& box, const Grips& now) const;
    void pinch(RangeBox& box, const Grips& now, double cameraWidth) const;

    /// The fingers and the box as they were when a finger last came or went.
    Grips reference_;
    RangeBox boxAtReference_;
};

}  // namespace keyboard
