/*
 * Turns drawing calls into commands at the end of a draw list, each with the blend in force at
 * that moment. Shapes come down to two kinds, boxes with a corner radius and paths, so several
 * methods just restate their arguments and pass them on. A surface gathers its commands through a
 * canvas of its own, and is then shown by one command that shares the painting.
 */
#include "runtime/draw/canvas.h"

namespace runtime {

void Canvas::rectangle(const Rect& box, const Paint& paint) {
    roundedRectangle(box, 0, paint);
}

void Canvas::roundedRectangle(const Rect& box, double radius, const Paint& paint) {
    list_.push_back({BoxCommand{box, {radius, radius}, paint}, blend});
}

void Canvas::ellipse(const Rect& box, const Paint& paint) {
    list_.push_back({BoxCommand{box, {box.width / 2, box.height / 2}, paint}, blend});
}

void Canvas::circle(Point centre, double radius, const Paint& paint) {
    ellipse(Rect::around(centre, {2 * radius, 2 * radius}), paint);
}

void Canvas::line(Point from, Point to, double width, const Paint& paint) {
    polyline({from, to}, width, paint);
}

void Canvas::polyline(std::vector<Point> points, double width, const Paint& paint) {
    // One point makes no line, and a width of 0 would leave an outline width that means a filled
    // shape.
    if (points.size() < 2 || width <= 0) return;
    Paint stroke = paint;
    stroke.outlineWidth = width;
    list_.push_back({PathCommand{std::move(points), true, stroke}, blend});
}

void Canvas::polygon(std::vector<Point> corners, const Paint& paint) {
    if (corners.size() >= 3) list_.push_back({PathCommand{std::move(corners), false, paint}, blend});
}

void Canvas::sprite(const Sprite& sprite, Point at, const SpriteOptions& options) {
    list_.push_back({SpriteCommand{sprite, at, options}, blend});
}

void Canvas::spriteStretched(const Sprite& picture, const Rect& box, Colour tint, double alpha) {
    const Scale scale = Mapping::between(Rect::ofSize(picture.size()), box).scale;
    // The origin is set to the top left whatever the picture's own is, so that the box's corner is
    // the right place.
    sprite({picture.name, origin::topLeft}, box.topLeft(), {.scale = scale, .tint = tint, .alpha = alpha});
}

void Canvas::text(Point at, std::string_view text, const TextOptions& options) {
    // Text and pen are copied, so later changes to either leave this command as it is.
    if (!text.empty()) list_.push_back({TextCommand{std::string(text), at, pen, options}, blend});
}

void Canvas::surface(const Surface& surface, const Rect& to, const SurfaceOptions& options) {
    if (surface.isPainted()) list_.push_back({SurfaceCommand{surface.painting_, to, options}, blend});
}

void Surface::paint(Size size, const Paint& ground, const std::function<void(Canvas&)>& draw) {
    // A new painting is built each time, because commands already recorded may still share the old
    // one. The surface keeps its former content until `draw` returns, so `draw` can still show it.
    auto painting = std::make_shared<Painting>(Painting{size, ground});
    Canvas canvas(painting->commands);
    draw(canvas);
    painting_ = std::move(painting);
}

}  // namespace runtime
