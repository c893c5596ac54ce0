// The stretch of the keyboard that the game camera shows, and the movement planned for it.
#pragma once

namespace keyboard {

struct RangeBox {
    double centerX = -1;
    double width = -1;

    double left() const { return centerX - width / 2; }
    double right() const { return centerX + width / 2; }
};

/// What is left of the planned movement, in room units. A step covers one part in `speed` of it.
struct CameraPlan {
    static constexpr double normalPanSpeed = 15;
    static constexpr double normalStretchSpeed = 10;

    double addX = 0;            ///< the pan, positive to the right
    double stretch_center = 0;  ///< widens about the centre
    double stretch_right = 0;   ///< widens to the right; the left edge stays
    double stretch_left = 0;    ///< widens to the left; the right edge stays
    double speed_of_addX = normalPanSpeed;
    double speed_of_stretch = normalStretchSpeed;

    /// A frame's step of the widenings; a frame as long as two at 60 a second goes as far as both.
    void stretch(RangeBox& box, double frames = 1);
    /// A frame's step of the pan; false when none is under way.
    bool pan(RangeBox& box, double frames = 1);
};

/// The box around the keys from low - 1 to high + 1.
RangeBox rangeAroundNotes(double low, double high);

/// The lowest and highest note whose key lies wholly inside the box.
int findLowestNoteInCamera(const RangeBox& box);
int findHighestNoteInCamera(const RangeBox& box);

}  // namespace keyboard
