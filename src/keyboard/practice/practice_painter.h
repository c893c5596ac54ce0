// Paints the keys of the free-practice screen: the held ones, the labels, and the mark on middle C.
#pragma once

#include "keyboard/keys.h"
#include "runtime/draw/canvas.h"

namespace keyboard {

/// `view` is the one through which the keys are seen.
void paint_keys_rm_practice(runtime::Canvas& canvas, Keys& keys, const runtime::View& view);

}  // namespace keyboard
