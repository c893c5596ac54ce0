/*
 * Adds filled and stroked shapes to a Mesh as triangles. Rectangles are snapped to whole pixels,
 * while other outlines are cleaned of repeated points, given an outward step at each point by
 * mitres, and edged with a strip that fades from the brush's colour to an empty pixel. The path
 * functions take their Path by value, because they edit it before use. Vertices are appended, so
 * what the mesh already holds stays.
 */
#include "platform/render/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {
namespace {

using runtime::Point;
using runtime::Rect;

double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

// Points within a thousandth of a unit count as one. normalOf divides by an edge's length, so an
// edge without length must not reach it; on a closed path that includes the edge from the last
// point back to the first.
void dropRepeats(Path& path, bool closed) {
    const auto coincide = [](Point a, Point b) { return dot(a - b, a - b) < 1e-6; };
    path.erase(std::unique(path.begin(), path.end(), coincide), path.end());
    if (closed && path.size() > 1 && coincide(path.front(), path.back())) path.pop_back();
}

// Sums the cross products of neighbouring points, which gives twice the signed area. With y
// pointing down, the square (0,0), (1,0), (1,1), (0,1) sums to 2 and so is clockwise.
bool isClockwise(const Path& path) {
    double area = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        const Point next = path[(i + 1) % path.size()];
        area += path[i].x * next.y - next.x * path[i].y;
    }
    return area > 0;
}

/// Of unit length; it points outward on a clockwise path.
Point normalOf(Point from, Point to) {
    const Point along = to - from;
    return Point{along.y, -along.x} * (1 / std::sqrt(dot(along, along)));
}

/// For each point, the step that moves both of its edges one pixel outward.
Path mitres(const Path& path, bool closed) {
    // Dividing the mean normal by its squared length makes the mitre: at a right angle the normals
    // (0,-1) and (1,0) have the mean (0.5,-0.5), whose squared length 0.5 gives the step (1,-1).
    // This floor keeps a spike to about 2.24 pixels, and a path that doubles back from dividing by
    // zero.
    constexpr double sharpestCorner = 0.2;
    const size_t count = path.size();
    Path steps(count);
    for (size_t i = 0; i < count; ++i) {
        // An end of an open path has a single edge, which serves as both the incoming and the
        // outgoing one. An open path needs two points, or i - 1 would wrap below zero.
        const size_t in = closed || i > 0 ? (i + count - 1) % count : 0;
        const size_t out = closed || i + 1 < count ? i : i - 1;
        const Point mean =
            (normalOf(path[in], path[(in + 1) % count]) + normalOf(path[out], path[(out + 1) % count])) * 0.5;
        steps[i] = mean * (1 / std::max(dot(mean, mean), sharpestCorner));
    }
    return steps;
}

/// A run of whole pixels for an extent, and how much of them it covers.
struct Run {
    double start, end, cover;
};

// From 6 pixels up, each end is rounded by itself, so two boxes that share an edge round it alike.
// Below that the thickness is rounded first, to at least one pixel.
Run onPixels(double start, double length) {
    constexpr double thinLine = 6;
    if (length >= thinLine) return {std::round(start), std::round(start + length), 1};
    // Lines of one thickness must look alike wherever they fall.
    const double whole = std::max(std::round(length), 1.0);
    // Keeps the run centred on the extent: a start of 2 and a length of 0.4 give round(1.7) = 2,
    // so pixel 2 to 3 with a cover of 0.4.
    const double first = std::round(start + (length - whole) / 2);
    return {first, first + whole, std::min(length, 1.0)};
}

}  // namespace

Path roundedPath(const Rect& box, runtime::Size radius) {
    const double across = std::clamp(radius.width, 0.0, box.width / 2);
    const double down = std::clamp(radius.height, 0.0, box.height / 2);
    // More steps for larger corners: a radius of 16 gets 6. A radius of 0 still gets 2, whose
    // points coincide and are dropped when the path is filled.
    const int steps = static_cast<int>(std::clamp(1.5 * std::sqrt(std::max(across, down)), 2.0, 32.0));
    const std::array<Point, 4> centres{{{box.right() - across, box.bottom() - down},
                                        {box.x + across, box.bottom() - down},
                                        {box.x + across, box.y + down},
                                        {box.right() - across, box.y + down}}};
    Path path;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            // Both ends of each quarter turn are included, so the straight sides arise from
            // joining one corner's last point to the next one's first.
            const Point spoke = runtime::turned({1, 0}, -90.0 * (corner + 1.0 * step / steps));
            path.push_back(centres[corner] + Point{spoke.x * across, spoke.y * down});
        }
    }
    return path;
}

void fillRectangle(Mesh& mesh, const Brush& brush) {
    const Run across = onPixels(brush.box.x, brush.box.width);
    const Run down = onPixels(brush.box.y, brush.box.height);
    const auto corner = [&](double x, double y) {
        return Vertex({x, y}, brush.at({x, y}, across.cover * down.cover));
    };
    mesh.addQuad(corner(across.start, down.start), corner(across.end, down.start),
                 corner(across.end, down.end), corner(across.start, down.end));
}

void fillConvex(Mesh& mesh, Path path, const Brush& brush) {
    dropRepeats(path, true);
    if (path.size() < 3) return;
    // normalOf points outward only on a clockwise path; otherwise the fading strip would lie
    // inside the shape.
    if (!isClockwise(path)) std::ranges::reverse(path);

    const Path outward = mitres(path, true);
    // The strip runs from half a step inside the outline to half a step outside, which centres the
    // fade on the true edge. The colour is taken on the outline itself.
    const auto inner = [&](size_t i) { return Vertex(path[i] - outward[i] * 0.5, brush.at(path[i])); };
    const auto outer = [&](size_t i) { return Vertex(path[i] + outward[i] * 0.5, {}); };
    const bool radial = brush.paint.gradient == runtime::Paint::Gradient::radial;
    // Colours are blended between vertices, so a radial gradient needs one at its centre.
    // Otherwise the fan starts from the first inner point, and its first and last triangles have
    // no area.
    const Vertex hub = radial ? Vertex(brush.box.centre(), brush.at(brush.box.centre())) : inner(0);
    for (size_t i = 0; i < path.size(); ++i) {
        const size_t next = (i + 1) % path.size();
        const Vertex from = inner(i);
        const Vertex to = inner(next);
        mesh.vertices.insert(mesh.vertices.end(), {hub, from, to});
        mesh.addQuad(from, outer(i), outer(next), to);
    }
}

void stroke(Mesh& mesh, Path path, bool closed, runtime::Size width, const Brush& brush) {
    dropRepeats(path, closed);
    if (path.size() < 2) return;

    const Path outward = mitres(path, closed);
    // Across the line: faded out, full, full, faded out. A line thinner than a pixel is fainter instead.
    const auto crossSection = [&](size_t i) {
        const Point step = outward[i];
        // The step is zero where the path doubles back, and the floor keeps the division defined.
        const double stepLength = std::max(std::hypot(step.x, step.y), 1e-9);
        // The pen's width along the step: a pen 4 across and 2 down is 2 thick where the step
        // points straight up.
        const double thickness = std::hypot(step.x * width.width, step.y * width.height) / stepLength;
        // Half of the solid middle. A thickness of 3 gives 1, and the two one-pixel fades add half
        // a pixel each in weight, which makes 3 again.
        const double core = std::max(thickness - 1, 0.0) / 2;
        const Pixel colour = brush.at(path[i], std::min(thickness, 1.0));
        return std::array{Vertex(path[i] + step * (core + 1), {}), Vertex(path[i] + step * core, colour),
                          Vertex(path[i] - step * core, colour), Vertex(path[i] - step * (core + 1), {})};
    };
    auto from = crossSection(0);
    // A closed path takes one more round, in which the modulo leads back to point 0.
    for (size_t i = 1; i < path.size() + (closed ? 1 : 0); ++i) {
        const auto to = crossSection(i % path.size());
        for (size_t band = 0; band < 3; ++band)
            mesh.addQuad(from[band], from[band + 1], to[band + 1], to[band]);
        from = to;
    }
}

}  // namespace platform
