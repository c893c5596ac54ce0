/*
 * Draws the marks that show the player a key: the middle C mark, a finger, or circles. A finger is
 * refused while a chord is armed, and answerWrongTouch draws circles on the chord's keys instead.
 * The hint after a wrong touch lives on a frame counter in the scene's hub, which is counted down
 * here while drawing, so answerWrongTouch has to run once a frame for the hint to fade in time.
 */
#include "game/paint/key_hints.h"

#include <algorithm>
#include <cmath>

#include "app/fonts.h"
#include "app/helpers.h"
#include "game/mode.h"
#include "keyboard/global.h"
#include "keyboard/painting.h"

namespace game {
namespace {

using keyboard::oKey;
using runtime::Canvas;
namespace colour = runtime::colour;

constexpr runtime::Point fingertip{0.47, 0.17};
constexpr runtime::Sprite sFingerUp{"sFingerMouse_0", fingertip};
constexpr runtime::Sprite sFingerDown{"sFingerMouse_1", fingertip};

/// How a hand lies on a key: its fingertip in shares of the key's size, and its lean in degrees.
struct Pose {
    runtime::Point onKey;
    double lean;
    double mirror;
};
// The left hand leans the other way, and its picture is flipped by a negative horizontal scale.
constexpr Pose rightHand{{0.61, 0.78}, 35, 1};
constexpr Pose leftHand{{0.35, 0.78}, -25, -1};

void drawFinger(Canvas& canvas, const Scene& scene, const oKey& key, const Pose& pose,
                const runtime::Sprite& picture, double alpha) {
    // The picture shrinks with the square root of the vertical scale: at a scale of 4 it is drawn
    // at 0.065 rather than 0.13.
    const double scale = 0.13 / std::sqrt(scene.scale_Y());
    const runtime::Point at{key.box.x + pose.onKey.x * key.box.width,
                            key.box.y + pose.onKey.y * key.box.height};
    canvas.sprite(
        picture, at,
        {.scale = {pose.mirror * scale, scale}, .angle = pose.lean / scene.scale_Y(), .alpha = alpha});
}

void drawTappingFinger(Canvas& canvas, const Scene& scene, const oKey& key) {
    // The first notes are pointed out at once; later the player gets two seconds to find the key.
    constexpr int guidedTiles = 10;
    constexpr int framesToFindKey = 120;
    constexpr int tap = 15;
    // Up to active tile 10 nothing is held back; from tile 11 on, a wait of 121 frames gives a
    // shown of 1, the first frame with a finger.
    const int hold = scene.strip.currently_active > guidedTiles ? framesToFindKey : 0;
    const int shown = scene.state.time_since_reached_keep - hold;
    if (shown <= 0) return;

    // The finger is down for about the first 15 frames and again from 30 to 45; after that it
    // stays up.
    const bool isDown = app::between_vals(shown, 0, tap) || app::between_vals(shown, 2 * tap, 3 * tap);
    drawFinger(canvas, scene, key, rightHand, isDown ? sFingerDown : sFingerUp, 1);
    if (key.isWhite) drawLabel(canvas, key, colour::red);
}

void draw_circle_hint(Canvas& canvas, const Scene& scene, const oKey& key, double alpha) {
    const runtime::Rect box = keyboard::roundMarkBox(key, 0.2, scene.camera.view().size());
    canvas.ellipse(box, {colour::white, alpha});
    // While alpha is 1, the white disc beneath keeps the key's own colour from showing through the
    // weak red.
    canvas.ellipse(box, {colour::red, alpha * alpha_key_before_touch});
    canvas.ellipse(box, runtime::Paint::outline(colour::white, 1, alpha));
    drawLabel(canvas, key, colour::black);
}

/// The player of a real piano is asked to find this key on it first.
void pointAtMiddleC(Canvas& canvas, const oKey& key) {
    const runtime::Point tip{key.box.x + 12, octave_y + 9};
    canvas.polygon({tip, tip + runtime::Point{-10, -15}, tip + runtime::Point{10, -15}}, {colour::blue});
    app::drawSet(canvas, app::fn_regular_120, colour::blue, runtime::HAlign::centre, runtime::VAlign::middle);
    canvas.text({tip.x, octave_y + 21}, "C4", {.scale = 0.17});
}

// The second entry of the channel list stands for the right hand; a game on any other channel gets
// the left one.
bool playsRightHand() {
    const std::vector<int>& hands = song::global.playable.channels_available_origin;
    return song::global.channelForGame == hands[1];
}

}  // namespace

void drawLabel(Canvas& canvas, const oKey& key, runtime::Colour colour) {
    keyboard::drawKeyLabel(canvas, key, app::fn_regular_120, colour);
}

void mark_c4_key(Canvas& canvas, const Scene& scene) {
    if (!app::between(keyboard::middleC, keyboard::global.most_left_key, keyboard::global.most_right_key))
        return;

    const oKey& key = scene.keys()[keyboard::middleC];
    if (scene.state.awaitsStart) {
        keyboard::drawMiddleCHighlight(canvas);
        if (isRealPianoMode()) pointAtMiddleC(canvas, key);
    } else {
        keyboard::drawMiddleCMark(canvas, keyboard::roundMarkBox(key, 0.25, scene.camera.view().size()));
    }
    drawLabel(canvas, key, colour::black);
}

void draw_finger_hint(Canvas& canvas, const Scene& scene, const oKey& key) {
    if (scene.armedChord) return;
    // The master level's finger neither waits nor taps; its strength follows the key's
    // image_alpha.
    if (isMasterLevel()) return drawFinger(canvas, scene, key, rightHand, sFingerUp, key.image_alpha);
    drawTappingFinger(canvas, scene, key);
}

void draw_finger_hint_immediately(Canvas& canvas, const Scene& scene, const oKey& key, double alpha) {
    constexpr double onBlackKey = 0.88;
    if (scene.armedChord) return;
    Pose pose = playsRightHand() ? rightHand : leftHand;
    if (!key.isWhite) pose.onKey.y = onBlackKey;
    drawFinger(canvas, scene, key, pose, sFingerUp, alpha);
}

void answerWrongTouch(Canvas& canvas, Scene& scene) {
    if (scene.hub.time_to_hint <= 0) return;

    // Counted before the strength is read, so the last frame, which goes from 1 to 0, draws at
    // strength 0.
    --scene.hub.time_to_hint;
    const double alpha = wrongTouchHintAlpha(scene);
    for (const int note : scene.hub.list_keys_to_hint) {
        if (scene.armedChord) {
            draw_circle_hint(canvas, scene, scene.keys()[note], alpha);
        } else {
            draw_finger_hint_immediately(canvas, scene, scene.keys()[note], alpha);
        }
    }
}

double wrongTouchHintAlpha(const Scene& scene) {
    constexpr double fadeFrames = 20;
    // With 10 frames left the strength is 0.5; at 20 or more it is held at 1.
    return std::clamp(scene.hub.time_to_hint / fadeFrames, 0.0, 1.0);
}

}  // namespace game
