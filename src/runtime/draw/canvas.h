// What objects draw on. Drawing only records commands, so it is cheap and needs no display.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/draw/draw_list.h"

namespace runtime {

class Surface;

class Canvas {
public:
    explicit Canvas(DrawList& list) : list_(list) {}

    /// Stays as it is set for the rest of the frame. Only texts use it.
    Pen pen;
    /// Applies to everything; whoever changes it sets it back.
    Blend blend = Blend::normal;

    void rectangle(const Rect& box, const Paint& paint);
    void roundedRectangle(const Rect& box, double radius, const Paint& paint);
    void ellipse(const Rect& box, const Paint& paint);
    void circle(Point centre, double radius, const Paint& paint);
    void line(Point from, Point to, double width, const Paint& paint);
    void polyline(std::vector<Point> points, double width, const Paint& paint);
    /// The polygon must be convex.
    void polygon(std::vector<Point> corners, const Paint& paint);

    void sprite(const Sprite& sprite, Point at, const SpriteOptions& options = {});
    void spriteStretched(const Sprite& picture, const Rect& box, Colour tint = colour::white,
                         double alpha = 1);
    void text(Point at, std::string_view text, const TextOptions& options = {});
    void surface(const Surface& surface, const Rect& to, const SurfaceOptions& options = {});

private:
    DrawList& list_;
};

/// An offscreen image. It keeps what was painted into it, so it is never lost, and the platform renders it
/// at the resolution at which it is shown.
class Surface {
public:
    /// Replaces the content: cleared to `ground`, then drawn on by `draw`.
    void paint(Size size, const Paint& ground, const std::function<void(Canvas&)>& draw);

    bool isPainted() const { return painting_ != nullptr; }
    Size size() const { return painting_ ? painting_->size : Size{}; }

private:
    friend class Canvas;
    std::shared_ptr<const Painting> painting_;
};

}  // namespace runtime
