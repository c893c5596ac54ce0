// The rectangle on the strip of the free-practice screen, which selects the keys shown below it.
#pragma once

#include "keyboard/layout.h"
#include "runtime/objects/object.h"

namespace keyboard {

/// The strip is a second picture of C1 to B7, further down in the room and at the same x as the keys.
constexpr runtime::Rect strip{firstOctaveX, 2000, most_right_x_possible - firstOctaveX, sOctaveLittle_height};

class oSquareEmphasizeKeyb : public runtime::Object {
public:
    oSquareEmphasizeKeyb() : Object("oSquareEmphasizeKeyb") {}

    void step() override;
    void draw(runtime::Canvas& canvas) override;
    std::optional<runtime::Rect> box() const override;

    /// Covers the whole white keys around these notes.
    void updateRangeNotes_rm_practice(int low, int high);

    /// On the strip.
    runtime::Rect area() const { return {left_, strip.y, right_ - left_, strip.height}; }

private:
    enum class Drag { none, move, leftEdge, rightEdge };

    void grab(double x);
    void dragTo(double x);
    void moveTo(double left);

    double left_ = strip.x;
    double right_ = strip.right();
    Drag drag_ = Drag::none;
    /// From the left edge to the finger that moves the rectangle.
    double grabOffset_ = 0;
};

}  // namespace keyboard
