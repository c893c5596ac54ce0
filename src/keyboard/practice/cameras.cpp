/*
 * Sets up three views of the room and paints the case and the miniature keyboard. The background
 * and strip views are fixed at creation, while the keys' view is worked out anew in each step from
 * the selection rectangle.
 */
#include "keyboard/practice/cameras.h"

#include "keyboard/painting.h"
#include "runtime/engine.h"

namespace keyboard {
namespace {

using runtime::Paint;
using runtime::Rect;
namespace colour = runtime::colour;

// Where ports overlap, a touch belongs to the one with the higher number.
constexpr int backgroundView = 0;
constexpr int keysView = 2;
// The background's port covers the whole screen, so the strip needs a higher number to receive its
// own touches.
constexpr int stripView = 4;

constexpr Rect wholeScreen = Rect::ofSize(keyboardScreen);
constexpr Rect keysPort{0, wholeScreen.height / 5, wholeScreen.width, wholeScreen.height * 4 / 5};
// The port has the strip's own size, so the miniature is shown unscaled.
constexpr Rect stripPort{100, 25, strip.width, strip.height};

}  // namespace

// Camera and port are the same rectangle, which lets draw() use the other views' port positions as
// room coordinates.
void cam0_Background::create() {
    runtime::stage().views[backgroundView] = {true, wholeScreen, wholeScreen};
}

void cam0_Background::draw(runtime::Canvas& canvas) {
    constexpr double sheen = 0.13;
    const runtime::Colour lacquer = runtime::stage().background;
    canvas.rectangle({0, 0, wholeScreen.width, keysPort.y},
                     Paint::vertical(runtime::mix(lacquer, colour::white, sheen), lacquer));

    constexpr double bezel = 2;
    // The black plate reaches 2 beyond the strip's port on each side, and that rim is its border.
    canvas.roundedRectangle(stripPort.grown(bezel), 2 * bezel, {colour::black});
}

void cam4_Stretcher_keyboard::create() {
    runtime::stage().views[stripView] = {true, strip, stripPort};
}

void cam4_Stretcher_keyboard::draw(runtime::Canvas& canvas) {
    drawWholeOctaves(canvas, strip.y);
}

void cam2_KeybPlayer::step() {
    runtime::stage().views[keysView] = view();
}

runtime::View cam2_KeybPlayer::view() const {
    // Only y changes, from the strip's row to the keys' row, because both pictures share their x.
    // The port is fixed, so a narrower selection shows broader keys.
    return {true, selection_.area().moved({0, octave_y - strip.y}), keysPort};
}

}  // namespace keyboard
