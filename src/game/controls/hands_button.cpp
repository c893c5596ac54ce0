/*
 * Lets the player change hands and open the instrument picker while the game is paused. A tap on
 * the hands starts a short alarm, which then stores the next channel and changes to the game room.
 * A tap on an instrument box notes the channel in keyboard::global and opens the picker, whose
 * result changeInstrument applies to that channel. The control deactivates itself once play goes
 * on and is woken by the next pause.
 */
#include "game/controls/hands_button.h"

#include <algorithm>

#include "app/fonts.h"
#include "app/helpers.h"
#include "app/rooms.h"
#include "app/text/translation.h"
#include "game/controls/instruments.h"
#include "game/controls/widgets.h"
#include "game/mode.h"
#include "keyboard/global.h"
#include "keyboard/picker/program_pick.h"
#include "runtime/engine.h"
#include "song/global.h"

namespace game {
namespace {

using runtime::Canvas;
using runtime::HAlign;
using runtime::Rect;
using runtime::VAlign;
namespace colour = runtime::colour;

// The origins lie on the facing edges, so both hands drawn at the same point meet there without
// overlapping.
constexpr runtime::Sprite sHandLeft{"sHandLeft", {1, 0.5}};
constexpr runtime::Sprite sHandRight{"sHandRight", {0, 0.5}};
constexpr runtime::Point centre{screenMiddle, 420};
constexpr runtime::Font font = app::fn_regular_120;
constexpr double boxTextScale = 0.45;

int rightHandChannel() {
    return song::global.playable.channels_available_origin[1];
}
int leftHandChannel() {
    return song::global.playable.channels_available_origin[2];
}

std::string nameOfHands(int channel) {
    if (channel == song::allChannels) return app::getTranslation("both_hands");
    return app::getTranslation(channel == rightHandChannel() ? "right_hand" : "left_hand");
}

/// The texts are in drawing order, so a right-to-left line is put together from its end.
std::string instrumentText(int channel) {
    const std::string hand = nameOfHands(channel);
    const std::string instrument = instrumentNameOf(channel);
    return app::semiticLanguage() ? instrument + " :" + hand : hand + ": " + instrument;
}

/// Only the watch level can play both.
int nextHands(int channel) {
    // In the watch level of a song with show_two_hands the order runs both, right, left and back
    // to both; elsewhere right and left alternate.
    if (channel == song::allChannels) return rightHandChannel();
    if (channel == rightHandChannel()) return leftHandChannel();
    return isWatchLevel() && song::global.show_two_hands ? song::allChannels : rightHandChannel();
}

void switchHands() {
    song::global.channelForGame = nextHands(song::global.channelForGame);
    app::roomChange(app::roomChangeGame);
}

}  // namespace

oTwoHands::oTwoHands(const PlayState& state)
    : Object("oTwoHands"),
      state_(state),
      txt_Try_various_sounds_(app::getTranslation("Try various sounds") + "→"),
      switching_(*this, switchHands) {}

void oTwoHands::drawGui(Canvas& canvas) {
    constexpr int switchFrames = 8;
    // A pending switch keeps the object awake until its alarm has gone off, even if play has
    // resumed meanwhile.
    if (!state_.isInEitherPause() && !switching_.running()) deactivate();
    if (!state_.offersOptions() || keyboard::isInstrumentGridOpen()) return;

    drawHands(canvas);
    // During the wait of 8 frames the hands are drawn grey, which shows that the tap was taken.
    if (touch().pressedIn(*box())) switching_.set(switchFrames);
    if (!isRealPianoMode()) runInstrumentBoxes(canvas);
}

std::optional<Rect> oTwoHands::box() const {
    return Rect{centre.x - 100, centre.y - 80, 200, 170};
}

void oTwoHands::drawHands(Canvas& canvas) const {
    constexpr double resting = 0.22;
    const int played = song::global.channelForGame;
    const auto lookOf = [&](int channel) {
        return runtime::SpriteOptions{
            .tint = switching_.running() ? colour::grey : colour::white,
            .alpha = played == channel || played == song::allChannels ? 1 : resting};
    };
    canvas.sprite(sHandLeft, centre, lookOf(leftHandChannel()));
    canvas.sprite(sHandRight, centre, lookOf(rightHandChannel()));
    app::drawSet(canvas, font, colour::white, HAlign::centre, VAlign::bottom);
    writeFitted(canvas, {centre.x, box()->bottom()}, nameOfHands(played), 0.38, 260);
}

void oTwoHands::runInstrumentBoxes(Canvas& canvas) {
    constexpr double rightEdge = 820;
    constexpr double widest = 640;
    constexpr double hintScale = 0.315;
    const std::string right = instrumentText(rightHandChannel());
    const std::string left = instrumentText(leftHandChannel());
    // Both boxes share the width of the longer line, and the two spaces make room for the inset. A
    // line measuring 1000 gives 450 and a left edge at 370; one of 1600 would give 720 and is held
    // to 640, with the text then shrunk to fit.
    const double width =
        std::min(boxTextScale * std::max(font.width(right + "  "), font.width(left + "  ")), widest);
    const Rect upper{rightEdge - width, 360, width, 75};

    // This has to be stored before the boxes run, since they compare the release with it.
    if (touch().pressed) pressedAt_ = touch().gui;
    runInstrumentBox(canvas, upper, right, rightHandChannel());
    runInstrumentBox(canvas, upper.moved({0, 90}), left, leftHandChannel());

    app::drawSet(canvas, font, colour::silver, HAlign::right, VAlign::middle);
    // Dividing by the scale makes the drawn line at most 90% of the space left of the boxes, so
    // 333 wide when they begin at 370.
    canvas.text({upper.x - 5, upper.centre().y}, txt_Try_various_sounds_,
                {.scale = hintScale, .wrap = {0.9 * upper.x / hintScale}});
}

void oTwoHands::runInstrumentBox(Canvas& canvas, const Rect& box, const std::string& text, int channel) {
    constexpr double inset = 9;
    drawPlate(canvas, box);
    app::drawSet(canvas, font, colour::black, HAlign::left, VAlign::middle);
    writeFitted(canvas, {box.x + inset, box.centre().y}, text, boxTextScale, box.width - 2 * inset);
    // Both the press and the release must fall in the same box, so sliding from one to the other
    // opens nothing.
    if (!touch().releasedIn(box) || !box.contains(pressedAt_)) return;

    // The picker hands back only a program, so the channel it is meant for has to be remembered
    // here.
    keyboard::global.channel_to_change_instrument = channel;
    runtime::find<keyboard::oProgramPick>(runtime::Among::all)->isTouched = true;
}

}  // namespace game
