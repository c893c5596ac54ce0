// The marks on the keys that help a beginner: middle C, and a finger or circles on what to press next.
#pragma once

#include "game/scene.h"
#include "runtime/draw/canvas.h"

namespace game {

/// How strongly sheet mode lights a key before it is pressed.
constexpr double alpha_key_before_touch = 0.4;

void drawLabel(runtime::Canvas& canvas, const keyboard::oKey& key, runtime::Colour colour);
void mark_c4_key(runtime::Canvas& canvas, const Scene& scene);

// A chord gets no finger.

/// With falling tiles. The practice level's finger comes once the song has waited, and taps twice.
void draw_finger_hint(runtime::Canvas& canvas, const Scene& scene, const keyboard::oKey& key);
/// In sheet mode: a finger of the hand that is played.
void draw_finger_hint_immediately(runtime::Canvas& canvas, const Scene& scene, const keyboard::oKey& key,
                                  double alpha);

/// One frame of the hint that a reader without aids gets for a second after a wrong touch.
void answerWrongTouch(runtime::Canvas& canvas, Scene& scene);
/// How strongly that hint shows now: fully, then fading over its last frames; 0 once it is over.
double wrongTouchHintAlpha(const Scene& scene);

}  // namespace game
