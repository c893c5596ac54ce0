// Turns shapes into triangles. Their edges are smooth, because each fades out over one pixel.
#pragma once

#include <vector>

#include "platform/render/brush.h"
#include "platform/render/mesh.h"

namespace platform {

using Path = std::vector<runtime::Point>;

Path roundedPath(const runtime::Rect& box, runtime::Size radius);

/// An upright rectangle is laid on whole pixels instead, so that neighbours meet without a seam.
void fillRectangle(Mesh& mesh, const Brush& brush);
void fillConvex(Mesh& mesh, Path path, const Brush& brush);
/// A camera may stretch the pen, so its width is given across and down.
void stroke(Mesh& mesh, Path path, bool closed, runtime::Size width, const Brush& brush);

}  // namespace platform
