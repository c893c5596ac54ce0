/*
 * Draws the keyboard from octave pictures, and tints, labels and marks for single keys. Places
 * come from the layout's constants and key boxes, which keeps the pictures in line with the touch
 * areas. The octaves have to be drawn first, or they would cover the rest.
 */
#include "keyboard/painting.h"

#include <array>

#include "app/helpers.h"

namespace keyboard {
namespace {

using runtime::Canvas;
using runtime::Colour;
using runtime::Sprite;

constexpr Sprite sOctave0{"sOctave0"};
constexpr Sprite sOctave_new{"sOctave_new"};
constexpr Sprite sOctaveTop{"sOctaveTop"};
constexpr Sprite sKey0_note_21{"sKey0_note_21"};
constexpr Sprite sKey_note_108{"sKey_note_108"};
constexpr Sprite sKey1_c4_grad{"sKey1_c4_grad"};

/// Each white key is cut out for its own black neighbours; the keys at the ends have one at most.
Sprite pictureOf(int note) {
    constexpr std::array<std::string_view, notesPerOctave> names{
        "sKey1_",    "sKeyBlack", "sKey3_",    "sKeyBlack", "sKey5_",    "sKey6_",
        "sKeyBlack", "sKey8_",    "sKeyBlack", "sKey10_",   "sKeyBlack", "sKey12_"};
    // The end keys are tested first, for the table would give them a picture cut for an inner key:
    // 21 has pitch 9, "sKey10_".
    if (note == lowestNote) return sKey0_note_21;
    if (note == highestNote) return sKey_note_108;
    return Sprite{names[note % notesPerOctave]};
}

}  // namespace

void draw_octaves(Canvas& canvas) {
    // Covers A0 to B0, the keys left of the first whole octave.
    canvas.sprite(sOctave0, {octave_x, octave_y});
    drawWholeOctaves(canvas, octave_y);
}

void drawWholeOctaves(Canvas& canvas, double y) {
    for (int i = 0; i < wholeOctaves; ++i) canvas.sprite(sOctave_new, {firstOctaveX + i * octaveWidth, y});
}

// The whole octaves stop at B7, so the top C has a picture of its own.
void drawTopKey(Canvas& canvas) {
    canvas.sprite(sOctaveTop, {keyBox(highestNote).x, octave_y});
}

void tintKey(Canvas& canvas, const oKey& key, Colour tint, double alpha) {
    canvas.sprite(pictureOf(key.myID), key.box.topLeft(), {.tint = tint, .alpha = alpha});
}

// Stores the strength in the key as well, which tintKey does not.
void lightKey(Canvas& canvas, oKey& key, Colour tint, double alpha) {
    key.image_alpha = alpha;
    tintKey(canvas, key, tint, alpha);
}

runtime::Point labelPoint(const oKey& key) {
    constexpr double aboveFront = 20;
    return {key.box.centre().x, key.box.bottom() - aboveFront};
}

void drawKeyLabel(Canvas& canvas, const oKey& key, const runtime::Font& font, Colour colour,
                  runtime::Scale scale) {
    app::drawSet(canvas, font, colour, runtime::HAlign::centre, runtime::VAlign::middle);
    canvas.text(labelPoint(key), key.drawKeyName, {.scale = scale});
}

runtime::Rect roundMarkBox(const oKey& key, double share, runtime::Size view, runtime::Size port) {
    // Makes up for a view that is stretched unevenly onto its port. A 960 by 1080 view on a 1920
    // by 1080 port gives 2: a mark 18 wide is made 36 high in the room, and shows as 36 by 36.
    const double squeeze = (view.height / port.height) / (view.width / port.width);
    // The share is the radius in widths of middle C, so marks on all keys are equally large
    // although white keys differ in width.
    const double width = 2 * share * keyBox(middleC).width;
    return runtime::Rect::around(labelPoint(key), {width, width * squeeze});
}

void drawMiddleCMark(Canvas& canvas, const runtime::Rect& box) {
    constexpr Colour peach = runtime::rgb(253, 198, 137);
    canvas.ellipse(box, {peach});
}

void drawMiddleCHighlight(Canvas& canvas) {
    canvas.sprite(sKey1_c4_grad, keyBox(middleC).topLeft());
}

}  // namespace keyboard
