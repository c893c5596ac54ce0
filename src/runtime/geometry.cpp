/*
 * Turns points, finds bounding boxes and fits one shape into another, with y growing downward.
 */
#include "runtime/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace runtime {

Point turned(Point point, double degrees) {
    if (degrees == 0) return point;
    const double radians = degrees * std::numbers::pi / 180;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    // (1, 0) turned by 90 degrees gives about (0, -1), which is up on the screen.
    return {point.x * cosine + point.y * sine, point.y * cosine - point.x * sine};
}

Rect bounds(std::span<const Point> points) {
    const auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &Point::y);
    return Rect::fromCorners(left.x, top.y, right.x, bottom.y);
}

Rect letterboxed(Size content, Size frame) {
    // The tighter axis decides: 100 x 50 in 200 x 200 gives min(2, 4) = 2, so 200 x 100.
    const double scale = std::min(frame.width / content.width, frame.height / content.height);
    return Rect::around(Rect::ofSize(frame).centre(), {content.width * scale, content.height * scale});
}

}  // namespace runtime
