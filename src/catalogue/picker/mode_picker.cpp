/*
 * Runs the modal panel from its opening to the choice of a mode. While it is open exitingMode is
 * set and the banner is hidden, and close() reverses both before it destroys the picker. Below the
 * title the panel is divided into equal bands, which step() and draw() share, so a touch lands on
 * the mode that is seen there. While the launcher is held, the picker ignores input and draws no
 * modes.
 */
#include "catalogue/picker/mode_picker.h"

#include "ads/ads.h"
#include "catalogue/list/row_buttons.h"
#include "catalogue/picker/picker_look.h"
#include "catalogue/start/launcher.h"
#include "catalogue/widgets/layout.h"
#include "runtime/engine.h"
#include "song/selection.h"

namespace catalogue {

using runtime::Rect;

ModePicker::ModePicker(const ListedSong& song, bool withSheet)
    : Object(withSheet ? "o_message_pick_TUTORIAL_MODE_SHEET" : "o_message_pick_TUTORIAL_MODE_TILES"),
      songName_(song::titleOf(song.entry)),
      withSheet_(withSheet),
      modes_(modesOf(song, withSheet)) {}

void ModePicker::create() {
    app::global.exitingMode = true;
    runtime::display().showTextKeyboard(false);
    ads::hide_banner_now();
}

Rect ModePicker::panel() const {
    // The margins, in twelfths of the screen.
    const double across = isWide() ? 2.5 : 1;
    // Sheet music has one mode fewer, so its upright panel is less tall. On a screen of 1200 by
    // 2400 that is not wide, its corner is at 100, 500, which leaves 1000 by 1400.
    const double down = isWide() ? 0.5 : withSheet_ ? 2.5 : 2;
    const runtime::Point corner{app::global.ww * across / 12, app::global.hh * down / 12};
    return Rect::fromCorners(corner.x, corner.y, app::global.ww - corner.x, app::global.hh - corner.y);
}

Rect ModePicker::band(size_t mode) const {
    const Rect whole = panel();
    // modesOf() returns at least three modes, so this never divides by zero.
    const double height = (whole.height - titleBandHeight) / modes_.size();
    return {whole.x, whole.y + titleBandHeight + mode * height, whole.width, height};
}

std::optional<size_t> ModePicker::modeAt(runtime::Point point) const {
    for (size_t mode = 0; mode < modes_.size(); ++mode) {
        if (band(mode).contains(point)) return mode;
    }
    return std::nullopt;
}

void ModePicker::step() {
    if (launcher().isHeld()) return;
    const runtime::Finger& pointer = runtime::input().pointer();
    if (pointer.pressed && !panel().contains(pointer.gui)) closing_.set(1);
    const auto under = modeAt(pointer.gui);
    // Here touched_type still holds the band from the step before, as it is updated only
    // afterwards. A finger that slides to another band and lifts in the same step therefore
    // chooses nothing.
    if (pointer.released && under && under == touched_type) take(modes_[*under]);
    touched_type = pointer.held ? under : std::nullopt;
}

// Before a plain start the picker stays: should the start be held, it shows why.
void ModePicker::take(const Mode& mode) {
    if (!startsAtOnce(mode)) close();
    choose(mode);
}

void ModePicker::close() {
    app::global.exitingMode = false;
    ads::show_banner_now();
    destroy();
}

void ModePicker::draw(runtime::Canvas& canvas) {
    drawPickerPanel(canvas, panel(), songName_, fittedName_, withSheet_ ? sSheet_game : Watch);
    if (launcher().isHeld()) {
        if (launcher().showsPlea()) drawInternetPlea(canvas, panel());
        return;
    }
    for (size_t mode = 0; mode < modes_.size(); ++mode) {
        if (mode > 0) drawBandSeparator(canvas, band(mode));
        drawMode(canvas, band(mode), modes_[mode], mode == touched_type);
    }
}

}  // namespace catalogue
