/*
 * Takes a picture's size from the library, and derives the box it covers.
 */
#include "runtime/draw/sprite.h"

#include "runtime/draw/library.h"
#include "runtime/engine.h"

namespace runtime {

Size Sprite::size() const {
    return library().pictureSize(name);
}

Rect Sprite::box(Point at, Scale scale) const {
    const Size own = size();
    // A 64 by 64 picture with a centred origin, at (100, 100) and scale 2, covers 36 to 164 both
    // ways.
    return Mapping{scale, at}(Rect::ofSize(own).moved({-origin.x * own.width, -origin.y * own.height}));
}

}  // namespace runtime
