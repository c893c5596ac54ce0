/*
 * Draws a finger at the pointer, with its opacity kept from frame to frame by step and used by
 * drawGui.
 */
#include "boot/finger_overlay.h"

#include <algorithm>

#include "app/outlined.h"
#include "runtime/engine.h"

namespace boot {
namespace {

// Both sprites share this point, so that the tip stays put when they change places.
constexpr runtime::Point fingertip{0.46, 0.15};
constexpr runtime::Sprite liftedFinger{"pointerFinger_0", fingertip};
constexpr runtime::Sprite pressingFinger{"pointerFinger_1", fingertip};
constexpr double scale = 0.3;
constexpr double outlineWidth = 2;
constexpr double fadePerFrame = 0.1;

}  // namespace

void oFingerMouse::step() {
    // Full strength at once while held, then gone about ten frames after lifting.
    alpha_ = runtime::input().pointer().held ? 1 : std::max(0.0, alpha_ - fadePerFrame);
}

void oFingerMouse::drawGui(runtime::Canvas& canvas) {
    const runtime::Finger& pointer = runtime::input().pointer();
    app::draw_sprite_outlined(canvas, pointer.held ? pressingFinger : liftedFinger, pointer.gui, outlineWidth,
                              {.scale = scale, .alpha = alpha_});
}

}  // namespace boot
