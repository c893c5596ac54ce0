#include "app/outlined.h"

#include <numbers>
#include <vector>

namespace app {
namespace {

using runtime::Canvas;
using runtime::Point;

std::vector<Point> offsetsOf(const Outline& outline) {
    const double d = outline.distance;
    if (outline.pattern == Outline::Pattern::cross) return {{d, 0}, {-d, 0}, {0, d}, {0, -d}};
    const double e = outline.pattern == Outline::Pattern::circle ? d / std::numbers::sqrt2 : d;
    return {{d, 0}, {-d, 0}, {0, d}, {0, -d}, {e, e}, {e, -e}, {-e, e}, {-e, -e}};
}

}  // namespace

void drawTextOutline(Canvas& canvas, Point at, std::string_view text, const Outline& outline,
                     runtime::TextOptions options) {
    canvas.pen.colour = outline.colour;
    options.paint.reset();
    options.outlineCopy = true;
    for (const Point offset : offsetsOf(outline)) canvas.text(at + offset, text, options);
}

void drawOutline(Canvas& canvas, Point at, std::string_view text, runtime::Colour colour,
                 const Outline& outline, runtime::Scale scale) {
    drawTextOutline(canvas, at, text, outline, {.scale = scale});
    canvas.pen.colour = colour;
    canvas.text(at, text, {.scale = scale});
}

void drawOutline(Canvas& canvas, Point at, std::string_view text, const runtime::Paint& fill,
                 const Outline& outline, runtime::Scale scale) {
    drawTextOutline(canvas, at, text, outline, {.scale = scale});
    canvas.text(at, text, {.scale = scale, .paint = fill});
}

void draw_sprite_outlined(Canvas& canvas, const runtime::Sprite& sprite, Point at, double distance,
                          const runtime::SpriteOptions& options) {
    runtime::SpriteOptions copy = options;
    copy.tint = runtime::colour::darkGrey;
    for (const Point offset : offsetsOf({.distance = distance})) canvas.sprite(sprite, at + offset, copy);
    canvas.sprite(sprite, at, options);
}

}  // namespace app
