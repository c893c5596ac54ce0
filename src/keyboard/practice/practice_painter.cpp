/*
 * Paints the visible keys in layers: the tint of a held key, then the disc on middle C, then the
 * label. Labels are scaled against the view's distortion, so the view passed in must be the one on
 * show.
 */
#include "keyboard/practice/practice_painter.h"

#include <algorithm>

#include "app/fonts.h"
#include "keyboard/painting.h"

namespace keyboard {
namespace {

namespace colour = runtime::colour;

constexpr double heldAlpha = 0.4;
constexpr double markShare = 0.3;

/// The range stretches or squeezes the keys sideways. The labels follow only as far as they stay readable.
runtime::Scale readableLabelScale(const runtime::View& view) {
    constexpr double broadest = 1.15;
    constexpr double tallest = 1.4;
    // With a breadth of 2 the label's width is multiplied by 1.15 / 2 = 0.575 and ends 1.15 times
    // as broad as it is tall, compared with its normal shape. With 0.5 its height is multiplied by
    // 1.4 * 0.5 = 0.7. Neither factor passes 1.
    const runtime::Scale zoom = runtime::Mapping::between(view.camera, view.port).scale;
    const double breadth = zoom.x / zoom.y;
    return {labelScale * std::min(1.0, broadest / breadth), labelScale * std::min(1.0, tallest * breadth)};
}

}  // namespace

void paint_keys_rm_practice(runtime::Canvas& canvas, Keys& keys, const runtime::View& view) {
    const runtime::Scale scale = readableLabelScale(view);
    for (oKey& key : keys.inView()) {
        if (!key.box.overlaps(view.camera)) continue;

        if (key.isPlayed) lightKey(canvas, key, key.isWhite ? colour::yellow : colour::aqua, heldAlpha);
        // Black keys are lit when held but get no label, so this check must come after the tint.
        if (!key.isWhite) continue;

        // The disc goes under the label, and the label turns black to stand out on it.
        const bool marked = key.myID == middleC;
        if (marked)
            drawMiddleCMark(canvas, roundMarkBox(key, markShare, view.camera.size(), view.port.size()));
        drawKeyLabel(canvas, key, app::fn_bold_120, marked ? colour::black : key.clr, scale);
    }
}

}  // namespace keyboard
