/*
 * Draws texts and sprites over shifted copies of themselves, and sets icons either in such a ring
 * or on a disc. offsetsOf turns an outline into shifts, the copies are drawn at the position plus
 * each shift, and the thing itself comes last so that it lies on top. The text functions set the
 * pen's colour and leave it changed, so a caller that draws on with the pen must set its own.
 */
#include "app/outlined.h"

#include <algorithm>
#include <numbers>
#include <vector>

namespace app {
namespace {

using runtime::Canvas;
using runtime::Point;

std::vector<Point> offsetsOf(const Outline& outline) {
    const double d = outline.distance;
    if (outline.pattern == Outline::Pattern::cross) return {{d, 0}, {-d, 0}, {0, d}, {0, -d}};
    // The diagonal copies of a circle are pulled in so that they too lie at the distance: for 2, e
    // is about 1.41, and a shift of (1.41, 1.41) is 2 long. A square keeps e at 2, which puts its
    // corners about 2.83 away.
    const double e = outline.pattern == Outline::Pattern::circle ? d / std::numbers::sqrt2 : d;
    return {{d, 0}, {-d, 0}, {0, d}, {0, -d}, {e, e}, {e, -e}, {-e, e}, {-e, -e}};
}

}  // namespace

void drawTextOutline(Canvas& canvas, Point at, std::string_view text, const Outline& outline,
                     runtime::TextOptions options) {
    canvas.pen.colour = outline.colour;
    // Without a paint of their own the copies take the pen's colour, set just above.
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

void drawButtonDisc(Canvas& canvas, Point centre, double radius, bool isTouched) {
    using runtime::Paint;
    using runtime::rgb;
    constexpr double rimAlpha = 0.55;
    canvas.circle(
        centre, radius,
        isTouched ? Paint{runtime::colour::grey} : Paint::vertical(rgb(74, 94, 150), rgb(40, 52, 96)));
    canvas.circle(centre, radius, Paint::outline(runtime::colour::white, 2, rimAlpha));
}

namespace {

void draw_sprite_on_disc(Canvas& canvas, const runtime::Sprite& sprite, Point at) {
    constexpr double iconShare = 0.72;
    constexpr double margin = 4;
    const runtime::Rect box = sprite.box(at);
    drawButtonDisc(canvas, box.centre(), std::min(box.width, box.height) / 2 - margin);
    // The box of the shrunken sprite at the origin tells how far its centre lies from the point it
    // is drawn at. Taking that off centres the icon on the disc, wherever the sprite's own origin
    // is.
    const runtime::Point shift = sprite.box({}, iconShare).centre();
    canvas.sprite(sprite, {box.centre().x - shift.x, box.centre().y - shift.y}, {.scale = iconShare});
}

}  // namespace

void draw_icon(Canvas& canvas, const runtime::Sprite& sprite, Point at, bool standsOnPage) {
    if (standsOnPage) {
        draw_sprite_on_disc(canvas, sprite, at);
    } else {
        draw_sprite_outlined(canvas, sprite, at, 1);
    }
}

}  // namespace app
