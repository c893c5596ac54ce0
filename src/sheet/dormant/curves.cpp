/*
 * Turns quadratic and cubic Bézier curves into lists of points and strokes them as polylines, and
 * fills a four-cornered band with two triangles. Nothing is kept between calls: the drawing
 * functions pass their corners to the matching point function and its result straight to the
 * canvas.
 */
#include "sheet/dormant/curves.h"

#include <cmath>
#include <utility>

namespace sheet {
namespace {

using runtime::Point;

/// The steps of t that fit in 0 to 1, counted so that rounding never loses the last one.
int stepsOf(double step) {
    constexpr double slack = 1e-9;
    return static_cast<int>(std::floor(1 / step + slack));
}

Point lerp(Point from, Point to, double t) {
    return from + (to - from) * t;
}

/// The width of a tie's stroke.
constexpr double strokeWidth = 1;

}  // namespace

std::vector<Point> curve3Points(Point a, Point b, Point c, double step) {
    std::vector<Point> points{a};
    // A step that does not advance gives only the ends.
    const int steps = step > 0 ? stepsOf(step) : -1;
    for (int i = 0; i <= steps; ++i) {
        const double t = i * step;
        const double u = 1 - t;
        points.push_back(a * (u * u) + b * (2 * u * t) + c * (t * t));
    }
    // A step of 0.3 ends the loop at t = 0.9, so the end point is added to close the curve.
    points.push_back(c);
    return points;
}

std::vector<Point> curve4Points(Point a, Point b, Point c, Point d) {
    constexpr double step = 0.1;
    std::vector<Point> points{a};
    const int steps = stepsOf(step);
    for (int i = 0; i <= steps; ++i) {
        const double t = i * step;
        const Point ab = lerp(a, b, t);
        const Point bc = lerp(b, c, t);
        const Point cd = lerp(c, d, t);
        points.push_back(lerp(lerp(ab, bc, t), lerp(bc, cd, t), t));
    }
    points.push_back(d);
    return points;
}

void draw_curve_3_points(runtime::Canvas& canvas, Point a, Point b, Point c, double step,
                         const runtime::Paint& paint) {
    canvas.polyline(curve3Points(a, b, c, step), strokeWidth, paint);
}

void draw_curve_4_points(runtime::Canvas& canvas, Point a, Point b, Point c, Point d,
                         const runtime::Paint& paint) {
    canvas.polyline(curve4Points(a, b, c, d), strokeWidth, paint);
}

void draw_parallelogram(runtime::Canvas& canvas, Point p1, Point p2, Point p3, Point p4,
                        const runtime::Paint& paint) {
    canvas.polygon({p1, p2, p3}, paint);
    // Both triangles share the edge from p2 to p3, so the corners must come in zigzag order, not
    // around the outline.
    canvas.polygon({p2, p3, p4}, paint);
}

}  // namespace sheet
