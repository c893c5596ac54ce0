// The keyboard's picture, and the strokes that every painter of keys is made of. All in room coordinates.
#pragma once

#include "keyboard/keys.h"
#include "runtime/draw/canvas.h"

namespace keyboard {

constexpr double labelScale = 0.124;

/// The keyboard at rest.
void draw_octaves(runtime::Canvas& canvas);
/// C1 to B7, with their top edge at this y.
void drawWholeOctaves(runtime::Canvas& canvas, double y);
/// The top C, which lies past the keyboard's picture and is drawn only where a game shows it.
void drawTopKey(runtime::Canvas& canvas);

/// Lays a colour over a key, around its black neighbours.
void tintKey(runtime::Canvas& canvas, const oKey& key, runtime::Colour tint, double alpha);
/// As tintKey, and the key remembers the strength in `image_alpha`.
void lightKey(runtime::Canvas& canvas, oKey& key, runtime::Colour tint, double alpha);

/// Where a key's label is centred.
runtime::Point labelPoint(const oKey& key);
void drawKeyLabel(runtime::Canvas& canvas, const oKey& key, const runtime::Font& font, runtime::Colour colour,
                  runtime::Scale scale = labelScale);

/// The box of a mark around a key's label that is round where the view is shown: a view of this size
/// shown in a port of that size. Its radius is a share of middle C's width.
runtime::Rect roundMarkBox(const oKey& key, double share, runtime::Size view,
                           runtime::Size port = keyboardScreen);
/// The peach disc on middle C.
void drawMiddleCMark(runtime::Canvas& canvas, const runtime::Rect& box);
/// The glow that points out middle C before a game starts.
void drawMiddleCHighlight(runtime::Canvas& canvas);

}  // namespace keyboard
