#include "keyboard/camera/range_box.h"

#include <algorithm>
#include <cmath>

#include "keyboard/layout.h"

namespace keyboard {
namespace {

/// The searches for the notes in view start this far from the centre.
constexpr int searchHeadStart = 4;
/// The top C lies beyond the keyboard's picture.
constexpr int highestShownNote = highestNote - 1;

/// The share that `frames` steps take, each of one part in `speed` of what is left: a slow frame
/// catches up.
double shareOf(double speed, double frames) {
    return frames == 1 ? 1 / speed : 1 - std::pow(1 - 1 / speed, frames);
}

/// Takes a frame's share off what is left of a widening.
double takeStretch(double& left, double speed, double frames) {
    constexpr double doneBelow = 0.1;
    const double share = left > doneBelow ? left * shareOf(speed, frames) : 0;
    left -= share;
    return share;
}

int shownKey(double note) {
    return static_cast<int>(std::clamp<double>(note, lowestNote, highestShownNote));
}

}  // namespace

void CameraPlan::stretch(RangeBox& box, double frames) {
    const double centre = takeStretch(stretch_center, speed_of_stretch, frames);
    const double right = takeStretch(stretch_right, speed_of_stretch, frames);
    const double left = takeStretch(stretch_left, speed_of_stretch, frames);
    box.width += centre + right + left;
    box.centerX += (right - left) / 2;
}

bool CameraPlan::pan(RangeBox& box, double frames) {
    if (std::abs(addX) <= 1) return false;

    const double move = addX * shareOf(speed_of_addX, frames);
    box.centerX += move;
    addX -= move;
    return true;
}

RangeBox rangeAroundNotes(double low, double high) {
    constexpr double rightMargin = 2;
    const int from = shownKey(low - 1);
    const int to = std::max(from, shownKey(high + 1));
    const double left = keyBox(from).x;
    const double width = keyBox(to).right() - left + rightMargin;
    return {left + width / 2, width};
}

int findLowestNoteInCamera(const RangeBox& box) {
    for (int note = getNoteByX(box.centerX) - searchHeadStart; note > lowestNote; --note) {
        if (keyBox(note).x < box.left()) return note + 1;
    }
    return lowestNote;
}

int findHighestNoteInCamera(const RangeBox& box) {
    const int start = std::max(lowestNote, getNoteByX(box.centerX) + searchHeadStart);
    for (int note = start; note <= highestNote; ++note) {
        if (keyBox(note).right() > box.right()) return note - 1;
    }
    return highestNote;
}

}  // namespace keyboard
