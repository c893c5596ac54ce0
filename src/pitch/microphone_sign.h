// The microphone sign in the corner of a real-piano game, and the notices behind it.
#pragma once

#include "runtime/draw/canvas.h"

namespace pitch {

constexpr runtime::Rect signArea{1760, 0, 65, 110};

/// It pulses as the frames go by.
void drawListeningSign(runtime::Canvas& canvas, int frame);
void drawMissingSign(runtime::Canvas& canvas);

void openListeningNotice();
void openMissingNotice();

}  // namespace pitch
