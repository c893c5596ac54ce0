// Triangles in pixels, grouped into the draw calls that show them.
#pragma once

#include <variant>
#include <vector>

#include "platform/render/image.h"
#include "runtime/draw/draw_list.h"

namespace platform {

struct Vertex {
    /// The texture coordinate of a vertex that has its colour alone.
    static constexpr runtime::Point untextured{-1, -1};

    Vertex(runtime::Point at, Pixel tint, runtime::Point uv = untextured)
        : x(static_cast<float>(at.x)),
          y(static_cast<float>(at.y)),
          u(static_cast<float>(uv.x)),
          v(static_cast<float>(uv.y)),
          colour(tint) {}

    float x, y, u, v;
    Pixel colour;
};

/// A part of an offscreen surface, at the number of pixels that it takes on the screen.
struct SurfaceView {
    std::shared_ptr<const runtime::Painting> painting;
    runtime::Rect source;
    runtime::Size pixels;

    friend bool operator==(const SurfaceView&, const SurfaceView&) = default;
};

/// Nothing yet, a page of the atlas, or a surface.
using Texture = std::variant<std::monostate, int, SurfaceView>;

struct Batch {
    Texture texture;
    runtime::Rect clip;
    bool subtract = false;
    double antialiasStrength = 0;
    size_t firstVertex = 0;
};

/// A batch's vertices reach to where the next batch's begin.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;

    /// The corners in order round the edge.
    void addQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
        vertices.insert(vertices.end(), {a, b, c, a, c, d});
    }
};

}  // namespace platform
