// Points, sizes and rectangles. x grows to the right and y downward.
#pragma once

#include <span>

namespace runtime {

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
    double width = 0;
    double height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

/// A factor for each axis; a single number stands for both.
struct Scale {
    double x = 1;
    double y = 1;

    constexpr Scale() = default;
    constexpr Scale(double both) : x(both), y(both) {}
    constexpr Scale(double across, double down) : x(across), y(down) {}
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    /// The corners may come in any order.
    static constexpr Rect fromCorners(double x1, double y1, double x2, double y2) {
        return {x1 < x2 ? x1 : x2, y1 < y2 ? y1 : y2, x1 < x2 ? x2 - x1 : x1 - x2,
                y1 < y2 ? y2 - y1 : y1 - y2};
    }
    static constexpr Rect around(Point centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    }
    static constexpr Rect ofSize(Size size) { return {0, 0, size.width, size.height}; }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point topLeft() const { return {x, y}; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Rect moved(Point by) const { return {x + by.x, y + by.y, width, height}; }
    /// Larger by the margin on every side; a negative margin shrinks.
    constexpr Rect grown(double margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }

    /// The edges count as inside.
    constexpr bool contains(Point p) const {
        return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom();
    }
    constexpr bool overlaps(const Rect& other) const {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Carries positions from one space into another: scaled, then shifted.
struct Mapping {
    Scale scale;
    Point shift;

    /// The mapping that lays `from` exactly over `to`.
    static constexpr Mapping between(const Rect& from, const Rect& to) {
        const Scale scale{to.width / from.width, to.height / from.height};
        return {scale, {to.x - from.x * scale.x, to.y - from.y * scale.y}};
    }

    constexpr Point operator()(Point p) const { return {p.x * scale.x + shift.x, p.y * scale.y + shift.y}; }
    constexpr Rect operator()(const Rect& r) const {
        const Point a = (*this)(r.topLeft());
        const Point b = (*this)(Point{r.right(), r.bottom()});
        return Rect::fromCorners(a.x, a.y, b.x, b.y);
    }
};

/// The point turned about the origin by the angle in degrees, counter-clockwise as seen on the screen.
Point turned(Point point, double degrees);

/// The smallest upright rectangle around one point or more.
Rect bounds(std::span<const Point> points);

/// The largest rectangle of the content's shape that fits the frame, centred in it.
Rect letterboxed(Size content, Size frame);

}  // namespace runtime
