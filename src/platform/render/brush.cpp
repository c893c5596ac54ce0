#include "platform/render/brush.h"

#include <algorithm>

namespace platform {
namespace {

using runtime::Paint;

/// Held to 0..1; what is not a number counts as 0.
double share(double value) {
    return value > 0 ? std::min(value, 1.0) : 0;
}

double alongGradient(Paint::Gradient gradient, const runtime::Rect& box, runtime::Point point) {
    switch (gradient) {
        case Paint::Gradient::horizontal: return share((point.x - box.x) / box.width);
        case Paint::Gradient::vertical: return share((point.y - box.y) / box.height);
        case Paint::Gradient::radial:
            return point == box.centre() ? 0 : 1;  // a shape is a fan about its centre
        case Paint::Gradient::none: break;
    }
    return 0;
}

}  // namespace

Pixel Brush::at(runtime::Point point, double cover) const {
    const auto colour =
        runtime::mix(paint.colour, paint.endColour, alongGradient(paint.gradient, box, point));
    const double alpha = share(paint.alpha) * cover;
    const auto weighted = [alpha](int level) { return static_cast<std::uint8_t>(level * alpha + 0.5); };
    // With premultiplied alpha, a colour that hides nothing below it is simply added: no other draw call.
    return {weighted(runtime::redOf(colour)), weighted(runtime::greenOf(colour)),
            weighted(runtime::blueOf(colour)), weighted(blend == runtime::Blend::add ? 0 : 255)};
}

}  // namespace platform
