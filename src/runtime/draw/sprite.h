// A picture among the included files, and the point by which it is placed.
#pragma once

#include <string_view>

#include "runtime/geometry.h"

namespace runtime {

/// Origins, as shares of a picture's width and height.
namespace origin {
constexpr Point topLeft{0, 0};
constexpr Point centre{0.5, 0.5};
constexpr Point bottomLeft{0, 1};
}  // namespace origin

/// A sprite is a constant: `constexpr Sprite sHeart{"heart", origin::centre}`. Each frame of an
/// image is a sprite of its own.
struct Sprite {
    std::string_view name;
    Point origin = origin::topLeft;

    /// In units, at scale 1.
    Size size() const;
    double width() const { return size().width; }
    double height() const { return size().height; }
    /// What it covers when it is drawn at this place and scale, unturned.
    Rect box(Point at, Scale scale = {}) const;
};

}  // namespace runtime
