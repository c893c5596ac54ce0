/*
 * Lets the player choose the instrument to play while the game offers its options. Drawing and
 * touch handling happen in the same pass of drawGui: as a button while isTouched is false, as a
 * list of rows while it is true. A picked row is remembered as a slot and starts an alarm;
 * playPickedChannel turns that slot into a channel, stores it globally and restarts the screen.
 * Slots are indices into channels_available, not channel numbers.
 */
#include "game/controls/channel_picker.h"

#include <algorithm>

#include "app/fonts.h"
#include "app/helpers.h"
#include "game/controls/instruments.h"
#include "game/controls/widgets.h"
#include "game/mode.h"
#include "runtime/audio/effects.h"
#include "runtime/engine.h"

namespace game {
namespace {

using runtime::Canvas;
using runtime::HAlign;
using runtime::Rect;
using runtime::VAlign;
namespace colour = runtime::colour;

constexpr runtime::Font font = app::fn_regular_120;
constexpr std::string_view txtChange = "  Change!  ";
constexpr double yFlow = 400;

std::string instrumentLine() {
    const int channel = song::global.channelForGame;
    return channel == song::allChannels ? "All Instruments" : "Instrument: " + instrumentNameOf(channel);
}

/// Slot 0, all instruments at once, can only be watched as falling notes.
int firstSlot() {
    return isWatchLevel() && !isSheetMode() ? 0 : 1;
}
// The count is itself the last slot, not one past it, because slot 0 stands for all instruments:
// three channels fill slots 1 to 3.
int lastSlot() {
    return song::global.playable.count_active_channels();
}

void drawRow(Canvas& canvas, const Rect& row, int slot) {
    constexpr double scale = 0.52;
    const int channel = song::global.playable.channels_available[slot];
    const Rect swatch{row.x + 20, row.centre().y - 20, 40, 40};
    const runtime::Point textAt{row.x + 90, row.centre().y};

    drawPlate(canvas, row);
    // The colour goes by slot, while the label and the instrument's name go by channel.
    canvas.roundedRectangle(swatch, 6, {app::global.color_channel[slot]});
    canvas.roundedRectangle(swatch, 6, runtime::Paint::outline(colour::black, 2));
    app::drawSet(canvas, font, colour::black, HAlign::left, VAlign::middle);
    if (channel == song::allChannels) return canvas.text(textAt, "[All Instruments]", {.scale = scale});

    // Measured from a fixed text rather than the row's own number, so that the names line up in a
    // column.
    const double nameX = textAt.x + scale * font.width("Channel 16:  ");
    canvas.text(textAt, "Channel " + std::to_string(channel) + ":", {.scale = scale});
    writeFitted(canvas, {nameX, textAt.y}, instrumentNameOf(channel), scale, row.right() - nameX - 15);
}

}  // namespace

// The button stands right behind the instrument line, whose width is measured here. As button_ is
// computed from instrumentLine_, the class has to declare instrumentLine_ first: members are
// initialised in the order of their declaration.
oChannelProgram::oChannelProgram(Scene& scene)
    : Object("oChannelProgram"),
      scene_(scene),
      instrumentLine_(instrumentLine()),
      button_{szText * font.width(instrumentLine_ + "  "), yFlow - 5, szText * font.width(txtChange),
              rowHeight()} {}

void oChannelProgram::drawGui(Canvas& canvas) {
    // A pick that is still counting down holds this off when the pause ends.
    if (!scene_.state.isInEitherPause() && !picking_.running()) deactivate();
    if (!scene_.state.offersOptions()) return;

    drawChoice(canvas);
    if (isTouched) {
        runList(canvas);
    } else {
        runButton(canvas);
    }
}

void oChannelProgram::drawChoice(Canvas& canvas) const {
    constexpr double hintScale = 0.4;
    app::drawSet(canvas, font, colour::silver, HAlign::left, VAlign::top);
    writeChoice(canvas, {10, yFlow}, instrumentLine_, szText);
    if (isTouched) return;
    canvas.text({60, yFlow + 70}, "You should try various instruments.", {.scale = hintScale});
    canvas.text({60, yFlow + 104}, "One of them plays the melody you wish", {.scale = hintScale});
}

void oChannelProgram::runButton(Canvas& canvas) {
    drawPlate(canvas, button_);
    app::drawSet(canvas, font, colour::black, HAlign::centre, VAlign::middle);
    canvas.text(button_.centre(), txtChange, {.scale = szText});
    if (!touch().pressedIn(button_)) return;

    runtime::playEffect(runtime::Effect::mouseClick);
    isTouched = true;
    // Detection stays off while the list is open; runList sets it again on closing, unless the
    // scene still awaits its start.
    scene_.hub.allowDetection = false;
}

void oChannelProgram::runList(Canvas& canvas) {
    for (int slot = firstSlot(); slot <= lastSlot(); ++slot) drawRow(canvas, rowBox(slot), slot);
    // After all the rows, so that no neighbour is drawn over the picked one.
    if (picking_.running()) drawPickedRow(canvas, rowBox(show_touched_));
    if (!touch().pressed) return;

    for (int slot = firstSlot(); slot <= lastSlot(); ++slot) {
        if (!rowBox(slot).contains(touch().gui)) continue;
        show_touched_ = slot;
        // Returns with isTouched still true, so the list stays visible during the countdown. A
        // press outside the rows gets past the loop and closes it.
        return picking_.set(pickFrames);
    }
    isTouched = false;
    scene_.hub.allowDetection = !scene_.state.awaitsStart;
}

/// The rows spread out around the button. A whole orchestra's close up to fit the screen.
Rect oChannelProgram::rowBox(int slot) const {
    constexpr double widthInButtons = 2.3;
    const double height = std::min(button_.height, keyboard::keyboardScreen.height / (lastSlot() + 1));
    // This is the top of slot 0, whether or not that row is shown. With the button at 395, rows of
    // 60 and four channels it is 395 + 60 * (1 - 2) = 335, so slot 1 is level with the button.
    // More channels move it up, but not past the screen's top.
    const double top = std::max(0.0, button_.y + height * (1 - lastSlot() / 2.0));
    return {button_.x, top + slot * height, widthInButtons * button_.width, height};
}

void oChannelProgram::playPickedChannel() const {
    song::global.channelForGame = song::global.playable.channels_available[show_touched_];
    // Set before the restart, so that the flag is in place when the screen starts again.
    app::global.room_game_re_entering = true;
    runtime::screens().restartScreen();
}

}  // namespace game
