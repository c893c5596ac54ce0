// A paint laid over a box of pixels: gives each vertex its colour.
#pragma once

#include "platform/render/image.h"
#include "runtime/draw/draw_list.h"

namespace platform {

struct Brush {
    runtime::Paint paint;
    runtime::Blend blend;
    runtime::Rect box;

    /// `cover` is the share of a pixel that the shape fills there.
    Pixel at(runtime::Point point, double cover = 1) const;
};

}  // namespace platform
