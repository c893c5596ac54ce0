/*
 * Draws the instrument picker and answers presses on it, all within the GUI drawing event.
 * `isTouched` says whether the grid is open; the button, a press beside the grid, the closing
 * alarm and outside code can change it. A pick reaches the host at once, while the grid stays open
 * for a moment with the chosen cell marked. When the alarm runs out, close() hides the grid and
 * gives the button its new icon.
 */
#include "keyboard/picker/program_pick.h"

#include <utility>

#include "app/fonts.h"
#include "app/global.h"
#include "app/helpers.h"
#include "app/text/right_to_left.h"
#include "app/text/translation.h"
#include "runtime/engine.h"
#include "sound/registry.h"

namespace keyboard {
namespace {

namespace colour = runtime::colour;

// The button shows this until the first pick has closed the grid, though its caption names cell 0
// from the start.
constexpr runtime::Sprite sInstrument_any{"sInstrument_any", runtime::origin::centre};

constexpr runtime::Point buttonCentre{1867, 110};
constexpr double buttonRadius = 50;
/// The round button and the name under it.
constexpr runtime::Rect buttonArea = runtime::Rect::fromCorners(1822, 20, 1912, 200);

/// The name is broken while it is in typing order, so that its first word stands on top in every script.
std::string captionOf(const programPicker& instrument) {
    const auto key = sound::getProgram_name(instrument.instrumentNumber);
    return app::drawingOrder(app::spaceToLine(app::global.locData.text(key, app::global.lang_index)));
}

}  // namespace

// The caption is read from `grid_` and `current_`, so both must stay declared before `caption_` in
// the class.
oProgramPick::oProgramPick(Host host)
    : Object("oProgramPick"),
      host_(std::move(host)),
      mySprite_(sInstrument_any),
      caption_(captionOf(grid_[current_])),
      closing_(*this, [this] { close(); }) {}

void oProgramPick::drawGuiEnd(runtime::Canvas& canvas) {
    if (!host_.staysAwake()) deactivate();

    if (isTouched) grid_.draw(canvas, highlighted_);
    if (host_.hasButton) drawButton(canvas);

    // Input is read after drawing, so a press that opens the grid shows its effect from the next
    // frame.
    const runtime::Finger& finger = runtime::input().pointer();
    if (finger.pressed && host_.takesInput()) press(finger.gui);
}

// Without a button, a closed picker has no box at all.
std::optional<runtime::Rect> oProgramPick::box() const {
    if (isTouched) return InstrumentGrid::bounds();
    return host_.hasButton ? std::optional(buttonArea) : std::nullopt;
}

void oProgramPick::drawButton(runtime::Canvas& canvas) const {
    constexpr double iconScale = 0.88;
    canvas.circle(buttonCentre, buttonRadius, {colour::white});
    canvas.circle(buttonCentre, buttonRadius, runtime::Paint::outline(colour::black, 2));
    canvas.sprite(mySprite_, buttonCentre, {.scale = iconScale});

    constexpr runtime::Point captionTop{buttonCentre.x, 170};
    constexpr double captionScale = 0.2;
    app::drawSet(canvas, app::titleFont, colour::white, runtime::HAlign::centre, runtime::VAlign::top);
    // The caption may be as wide as the touch area: 1912 - 1822 = 90.
    canvas.text(captionTop, caption_,
                {.scale = app::limit_text_size(app::titleFont, captionScale, caption_, buttonArea.width)});
}

// The button is tried first and works as a toggle, also while the grid is open.
void oProgramPick::press(runtime::Point at) {
    if (host_.hasButton && buttonArea.contains(at)) {
        isTouched = !isTouched;
    } else if (isTouched) {
        const std::optional<int> cell = InstrumentGrid::cellAt(at);
        // A press beside the open grid closes it without a pick. A press on a cell leaves it open,
        // and the alarm set in pick() closes it.
        isTouched = cell.has_value();
        if (cell) pick(*cell);
    }
}

void oProgramPick::pick(int cell) {
    constexpr int framesToShowPick = 20;
    host_.pick(grid_[cell].instrumentNumber);
    // close() takes the button's icon from `current_`, so the icon changes 20 frames after the
    // caption does.
    current_ = cell;
    highlighted_ = cell;
    caption_ = captionOf(grid_[cell]);
    closing_.set(framesToShowPick);
}

void oProgramPick::close() {
    mySprite_ = grid_[current_].instrumentImage;
    highlighted_.reset();
    isTouched = false;
}

// Where there is no picker the answer is false, so a caller need not know whether the screen has
// one.
bool isInstrumentGridOpen() {
    const oProgramPick* picker = runtime::find<oProgramPick>();
    return picker && picker->isTouched;
}

}  // namespace keyboard
