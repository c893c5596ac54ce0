/*
 * Lets a finger move or stretch the rectangle that selects the visible keys. A press decides in
 * grab() what is held, and dragTo() then applies each new finger position until the release. The
 * left and right edges are the whole state of the selection, and area() derives the rectangle from
 * them for drawing and for the keys' camera.
 */
#include "keyboard/practice/range_rectangle.h"

#include <algorithm>
#include <cmath>

#include "keyboard/picker/program_pick.h"
#include "runtime/draw/canvas.h"
#include "runtime/engine.h"

namespace keyboard {
namespace {

using runtime::Rect;

constexpr double narrowest = sOctaveLittle_width;
/// A press this near to an edge takes hold of the edge.
constexpr double edgeReach = 100;

/// What lies outside the rectangle shows at half its strength.
void dimAround(runtime::Canvas& canvas, const Rect& area) {
    const runtime::Paint veil{runtime::stage().background, 0.5};
    canvas.rectangle(Rect::fromCorners(strip.x, strip.y, area.x, strip.bottom()), veil);
    canvas.rectangle(Rect::fromCorners(area.right(), strip.y, strip.right(), strip.bottom()), veil);
}

void drawFrame(runtime::Canvas& canvas, const Rect& area) {
    constexpr runtime::Colour amber = runtime::rgb(255, 181, 71);
    constexpr double thickness = 7;
    // The path is taken in by half the line's thickness, 3.5, so that the line stays within the
    // area.
    canvas.roundedRectangle(area.grown(-thickness / 2), thickness, runtime::Paint::outline(amber, thickness));
}

void drawArrows(runtime::Canvas& canvas, const Rect& area) {
    constexpr runtime::Sprite onEdge{"sArrows_0", runtime::origin::centre};
    constexpr runtime::Sprite inMiddle{"sArrows_1", runtime::origin::centre};
    constexpr runtime::Point belowBlackKeys{0, 50};
    canvas.sprite(onEdge, {area.x, area.centre().y});
    canvas.sprite(onEdge, {area.right(), area.centre().y});
    canvas.sprite(inMiddle, area.centre() + belowBlackKeys);
}

}  // namespace

void oSquareEmphasizeKeyb::updateRangeNotes_rm_practice(int low, int high) {
    // A black key has a white key on both sides, so one step is enough to widen the range.
    const int first = isWhiteKey(low) ? low : low - 1;
    const int last = isWhiteKey(high) ? high : high + 1;
    // After E comes F, one step on; after C comes D, two steps on, past a black key.
    const int next = isWhiteKey(last + 1) ? last + 1 : last + 2;
    // A sliver of the next key shows that the keyboard goes on.
    const double sliver = next == high + 1 ? 5 : 2;
    left_ = keyBox(first).x;
    // If the highest note is E, the next key is F, directly after it, and 5 of it shows. If it is
    // E flat, the range is widened to E and 2 of F shows.
    right_ = keyBox(next).x + sliver;
}

void oSquareEmphasizeKeyb::step() {
    if (isInstrumentGridOpen()) return;

    const runtime::Finger& finger = runtime::input().pointer();
    // A new press also clears the old hold, so that a press off the strip cannot carry on an
    // earlier drag.
    if (!finger.held || finger.pressed) drag_ = Drag::none;
    // Off the strip, the finger is seen through another camera, and its x means nothing here.
    const runtime::Point at = finger.room();
    // The hold is kept while the finger is off the strip, so the drag goes on if it comes back
    // without lifting.
    if (!strip.contains(at)) return;

    if (finger.pressed) grab(at.x);
    dragTo(at.x);
}

void oSquareEmphasizeKeyb::grab(double x) {
    // Where both edges are within reach, the left one wins.
    if (std::abs(x - left_) <= edgeReach) {
        drag_ = Drag::leftEdge;
    } else if (std::abs(x - right_) <= edgeReach) {
        drag_ = Drag::rightEdge;
    } else {
        // A press well outside centres the rectangle on the finger: at x 1000 with a width of 400,
        // the left edge goes to 800. The offset is taken afterwards, because moveTo() may stop at
        // the strip's end.
        if (x < left_ || x > right_) moveTo(x - area().width / 2);
        drag_ = Drag::move;
        grabOffset_ = x - left_;
    }
}

void oSquareEmphasizeKeyb::dragTo(double x) {
    switch (drag_) {
        case Drag::move: moveTo(x - grabOffset_); break;
        // Too near to the right edge, the left one keeps its last place, while the right edge is
        // set to exactly the narrowest width. Neither is checked against the strip's ends, since
        // step() passes on only positions within it.
        case Drag::leftEdge: left_ = x <= right_ - narrowest ? x : left_; break;
        case Drag::rightEdge: right_ = std::max(x, left_ + narrowest); break;
        case Drag::none: break;
    }
}

void oSquareEmphasizeKeyb::moveTo(double left) {
    // The width must be read before `left_` changes, because area() is derived from both edges.
    const double width = area().width;
    left_ = std::max(strip.x, std::min(left, strip.right() - width));
    right_ = left_ + width;
}

void oSquareEmphasizeKeyb::draw(runtime::Canvas& canvas) {
    dimAround(canvas, area());
    drawFrame(canvas, area());
    // The arrows straddle the edges, so they come after the veil, which would dim their outer
    // halves.
    drawArrows(canvas, area());
}

std::optional<Rect> oSquareEmphasizeKeyb::box() const {
    return runtime::stage().toScreen(area());
}

}  // namespace keyboard
