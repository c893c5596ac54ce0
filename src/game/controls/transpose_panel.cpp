/*
 * Shows the button for the song's key and, once that is pressed, a list of shifts in its place. A
 * pick goes through two stages: pick() stores it in song::global.transpose_shift and starts the
 * picking_ alarm, and apply() later moves the tiles and copies the shift to appliedShift_. Between
 * the two, the list marks the new row while the tiles still have the old key. putAway() cuts that
 * wait short when the game goes on.
 */
#include "game/controls/transpose_panel.h"

#include <fmt/format.h>

#include "app/fonts.h"
#include "app/helpers.h"
#include "app/text/translation.h"
#include "game/controls/pausing.h"
#include "game/controls/widgets.h"
#include "game/play/framing.h"
#include "keyboard/chord_panel.h"
#include "runtime/audio/effects.h"
#include "runtime/audio/mixer.h"
#include "runtime/engine.h"

namespace game {
namespace {

using runtime::Canvas;
using runtime::HAlign;
using runtime::Rect;
using runtime::VAlign;
namespace colour = runtime::colour;

// From -5 to 6 there are twelve semitone steps, so each key of the octave appears once.
constexpr int lowestShift = -5;
constexpr int highestShift = 6;

constexpr double xFlow = 1209.6;
constexpr double width = 350;
constexpr double textWidth = 0.9 * width;
constexpr double buttonTop = 265;
/// The top of the row for the song's own key.
constexpr double originalRowTop = 395;

/// The drums stay where they are, so only the other notes must keep to the keyboard.
bool staysOnKeyboard(int shift) {
    // Testing the two outermost notes is enough, as all other pitched notes lie between them.
    return song::isOnKeyboard(song::global.noteLowest_pitched + shift) &&
           song::isOnKeyboard(song::global.noteHighest_pitched + shift);
}

std::string inTones(int shift) {
    // Two semitones make a tone: a shift of 3 reads +1.5 and one of -5 reads -2.5.
    return fmt::format("{:+}", shift / 2.0);
}

std::string rowText(int shift) {
    if (shift == 0) return " Original ";
    return song::GetScaleName(song::global.song_scale.transposed(shift)) + " (" + inTones(shift) + ")";
}

}  // namespace

oTransposeScale::oTransposeScale(Scene& scene)
    : Object("oTransposeScale"),
      scene_(scene),
      txtTranspose_(" " + app::getTranslation("Transpose!") + " "),
      topLeftX_(xFlow + szText * app::fn_regular_120.width("change scale")) {}

void oTransposeScale::drawGui(Canvas& canvas) {
    if (!scene_.state.offersOptions() || isPickerOpen()) return;
    if (isTouched_) {
        runList(canvas);
    } else {
        runButton(canvas);
    }
}

std::optional<Rect> oTransposeScale::box() const {
    return Rect{topLeftX_, buttonTop, width, rowHeight()};
}

Rect oTransposeScale::listBox() const {
    const Rect last = rowBox(highestShift);
    return Rect::fromCorners(topLeftX_, rowBox(lowestShift).y, last.right(), last.bottom());
}

Rect oTransposeScale::rowBox(int shift) const {
    // Row 0 stands at a fixed height, with negative shifts stacked above it and positive ones
    // below.
    return {topLeftX_, originalRowTop + shift * rowHeight(), width, rowHeight()};
}

void oTransposeScale::putAway() {
    // Must come before deactivate(), so that the pick does not depend on an alarm of an object
    // that has been put to rest.
    if (picking_.running()) apply();
    isTouched_ = false;
    deactivate();
}

void oTransposeScale::runButton(Canvas& canvas) {
    const Rect button = *box();
    const double x = button.centre().x;
    drawPlate(canvas, button);
    app::drawSet(canvas, app::fn_regular_120, colour::black, HAlign::centre, VAlign::middle);
    writeFitted(canvas, button.centre(), txtTranspose_, szText, textWidth);

    // The song's scale itself stays untouched; the label is always derived from it and the applied
    // shift, so shifts do not add up.
    const std::string scale = "Scale: " + song::scaleLabel(song::global.song_scale.transposed(appliedShift_));
    app::drawSet(canvas, app::arialSharp, colour::silver, HAlign::centre, VAlign::middle);
    writeChoice(canvas, {x, button.y + 105}, scale,
                app::limit_text_size(app::arialSharp, 0.56, scale, width));
    if (appliedShift_ != 0) {
        writeFitted(canvas, {x, button.y + 155}, "(Transposed " + inTones(appliedShift_) + ")", 0.455, width);
    }

    if (!touch().pressedIn(button)) return;
    runtime::playEffect(runtime::Effect::mouseClick);
    // drawGui() has already chosen its branch, so the list first runs on the next pass and the
    // opening press cannot also pick a row.
    isTouched_ = true;
    scene_.hub.allowDetection = false;
}

void oTransposeScale::runList(Canvas& canvas) {
    for (int shift = lowestShift; shift <= highestShift; ++shift) {
        drawPlate(canvas, rowBox(shift));
        // Rows that would push a note off the keyboard are written at half opacity, and pick()
        // refuses them.
        app::drawSet(canvas, app::arialSharp, colour::black, HAlign::centre, VAlign::middle,
                     staysOnKeyboard(shift) ? 1 : 0.5);
        writeFitted(canvas, rowBox(shift).centre(), rowText(shift), 0.5, textWidth);
    }
    if (picking_.running()) drawPickedRow(canvas, rowBox(song::global.transpose_shift));
    if (!touch().pressed) return;

    for (int shift = lowestShift; shift <= highestShift; ++shift) {
        if (rowBox(shift).contains(touch().gui)) return pick(shift);
    }
    // A press beside the rows closes the list, yet a pick that is still being shown keeps its
    // alarm and takes effect.
    close();
}

void oTransposeScale::pick(int shift) {
    // A refused row leaves the list open and the old shift in place.
    if (!staysOnKeyboard(shift)) return;
    song::global.transpose_shift = shift;
    runtime::playEffect(runtime::Effect::mouseClick);
    // Another pick during the wait sets the alarm again, so only the last one is applied.
    picking_.set(pickFrames);
}

void oTransposeScale::close() {
    isTouched_ = false;
    // Before the game has started, detection stays off, as the start button left it.
    scene_.hub.allowDetection = !scene_.state.awaitsStart;
}

void oTransposeScale::apply() {
    constexpr double fadeMilliseconds = 100;
    // putAway() can get here ahead of the alarm, which must not then apply the pick a second time.
    picking_.cancel();
    // Sounds of the old key are silenced before the tiles change, so that the two keys do not
    // sound together.
    runtime::mixer().stopAll();
    sound::fade_all_sounds_of_handler(fadeMilliseconds);
    close();
    if (auto* chords = runtime::find<keyboard::oChords>()) chords->clearChord();

    appliedShift_ = song::global.transpose_shift;
    song::global.sharp_or_bemol = song::getSharpBemol(song::global.song_scale.transposed(appliedShift_));
    scene_.strip.transpose(appliedShift_);
    scene_.clearKeys();
    // Framing comes last, as it needs the strip with its tiles already moved.
    frameTransposed(scene_);
}

}  // namespace game
