/*
 * Runs three top-bar buttons that share one pattern: input counts while the menu says that the top
 * bar takes it, and nothing is drawn while the search is open. Practice and share act through an
 * alarm, so the touch merely starts a delay in which the button is grey, and the alarm's callback
 * does the work. The heart acts at once in beginStep, and its drawing depends on its own spin and
 * on the category shown.
 */
#include "catalogue/top_bar/buttons.h"

#include "app/addresses.h"
#include "app/rooms.h"
#include "catalogue/widgets/layout.h"
#include "runtime/audio/effects.h"

namespace catalogue {
namespace {

using runtime::Canvas;
using runtime::Rect;
using runtime::origin::centre;
namespace colour = runtime::colour;

constexpr runtime::Sprite sPractice{"sPractice", centre};
constexpr runtime::Sprite sShare_3_dots{"sShare_3_dots", centre};
constexpr runtime::Sprite sHeart_0{"sHeart_0", centre};
constexpr runtime::Sprite sHeart_1{"sHeart_1", centre};

/// A pressed button is seen to turn grey before it acts.
constexpr int actionDelay = 10;

runtime::Colour tintWhile(bool touched) {
    return touched ? colour::grey : colour::white;
}

void shareStorePage() {
    const std::string page = app::getUrlStore();
    runtime::dialogs().share(page);
    if (runtime::isDesktop()) runtime::dialogs().alert("Shared App: " + page);
}

}  // namespace

// At a distance of 310 the box runs from ww - 358 to ww - 262, and its height of 110 around the
// line at 95 spans 40 to 150, within the bar's 170.
Rect slotFromTheRight(double distance) {
    constexpr runtime::Size size{96, 110};
    return Rect::around({app::global.ww - distance, topBarLine}, size);
}

void drawHeart(Canvas& canvas, runtime::Point at, bool full, runtime::SpriteOptions options) {
    if (full) options.tint = runtime::rgb(255, 71, 96);
    canvas.sprite(full ? sHeart_1 : sHeart_0, at, options);
}

oPractice::oPractice(const Menu& menu)
    : Object("oPractice"), handler(menu), leaving_(*this, [] { app::roomChange(app::roomChangePractice); }) {}

std::optional<Rect> oPractice::box() const {
    return sPractice.box({180, topBarLine});
}

void oPractice::step() {
    if (!handler.topBarTakesInput()) return;
    // The click sounds on the press, but leaving waits for a release inside the box, so a press
    // that slides off is heard and changes nothing.
    if (runtime::input().pointer().pressedIn(*box())) runtime::playEffect(runtime::Effect::mouseClick);
    if (tap_.follow(*box())) leaving_.set(actionDelay);
}

void oPractice::draw(Canvas& canvas) {
    if (handler.searchIsOpen()) return;
    canvas.spriteStretched(sPractice, *box(), tintWhile(tap_.isHeld() || leaving_.running()));
}

oShare::oShare(const Menu& menu) : Object("oShare"), handler(menu), sharing_(*this, shareStorePage) {}

std::optional<Rect> oShare::box() const {
    return slotFromTheRight(310);
}

void oShare::step() {
    // Starts on the press itself, without a Tap, so there is no held state to show and draw takes
    // its tint from the alarm alone.
    if (handler.topBarTakesInput() && runtime::input().pointer().pressedIn(*box())) sharing_.set(actionDelay);
}

void oShare::draw(Canvas& canvas) {
    if (handler.searchIsOpen()) return;
    canvas.sprite(sShare_3_dots, box()->centre(), {.tint = tintWhile(sharing_.running())});
}

Rect favouritesSlot() {
    return slotFromTheRight(205);
}

std::optional<Rect> oLikedSongs::box() const {
    return favouritesSlot();
}

void oLikedSongs::beginStep() {
    constexpr double degreesPerStep = 6;
    // Comes before the input test, so a turn goes on while the top bar takes no input. From 360 it
    // lasts 60 steps, and the clamp ends it at 0, which draw reads as no turn.
    image_angle = std::max(0.0, image_angle - degreesPerStep);
    if (handler.topBarTakesInput() && tap_.follow(*box())) handler.toggleFavourites();
}

void oLikedSongs::draw(Canvas& canvas) {
    if (handler.searchIsOpen()) return;
    drawHeart(canvas, box()->centre(), image_angle > 0 || isShown(app::categoryFavorites),
              {.angle = image_angle});
}

}  // namespace catalogue
