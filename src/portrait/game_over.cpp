/*
 * Runs the panel after a lost game, from its delayed appearance to the way the player leaves it.
 * buttonFailed waits on an alarm, then opens and creates the face, the choices and sometimes the
 * promotion, each of which draws itself and reads its own input. A continue with ads passes
 * through the message box and the reward callback to revive(), whose alarm resumes the game;
 * without ads it goes to revive() directly. The other choices leave for the menu or restart the
 * room. Ways out that concern the menu's ad set backFromGame_ShowAd before leaving.
 */
#include "portrait/game_over.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ads/ads.h"
#include "app/addresses.h"
#include "app/fonts.h"
#include "app/global.h"
#include "app/helpers.h"
#include "app/message_box.h"
#include "app/outlined.h"
#include "app/rooms.h"
#include "app/text/right_to_left.h"
#include "app/text/translation.h"
#include "portrait/layers.h"
#include "portrait/status.h"
#include "runtime/audio/effects.h"
#include "runtime/engine.h"

namespace portrait {
namespace {

using runtime::Canvas;
using runtime::Paint;
using runtime::Point;
using runtime::Rect;
namespace colour = runtime::colour;

// These waits are in frames: the first runs before the panel opens, the second before two of the
// choices can be used, the third while the continue's bar fills.
constexpr int appearAfter = 120;
constexpr int choicesWait = 160;
constexpr int adWait = 160;
constexpr runtime::Sprite sadPicture{"sSad", runtime::origin::centre};
constexpr runtime::Sprite dravuloPicture{"sDravulo", runtime::origin::centre};
constexpr runtime::Colour panelBlue = runtime::rgb(38, 44, 92);
constexpr runtime::Colour choiceBlue = runtime::rgb(70, 110, 220);
constexpr runtime::Colour continueGreen = runtime::rgb(40, 170, 90);

bool adsAreOff() {
    return !app::global.containAds;
}

// Without ads the continue is free, and on the desktop an alert takes the video's place, so only a
// device with ads needs a loaded video.
bool continueIsOffered() {
    return runtime::isDesktop() || adsAreOff() || ads::rewarded_is_loaded();
}

double sine(double degrees) {
    return std::sin(degrees * std::numbers::pi / 180);
}

// Ignores releases while exitingMode is set, so a choice cannot act beneath it.
bool released(const Rect& box) {
    return !app::global.exitingMode && runtime::input().pointer().releasedIn(box);
}

// Reaches from 480 above the middle to 300 below it. The lowest choice, the continue, ends at 183
// + 85.8 = 268.8 below, so it stays inside.
Rect panelBox(Point centre) {
    return Rect::around(centre + Point{0, -90}, {900, 780});
}

// Looks the choices up when the reward comes, since one held from the time of asking might be
// destroyed while the video plays.
void reviveEveryChoice() {
    for (runtime::Object* object : runtime::world().ofType(typeid(oBackContinue))) {
        if (!object->isDestroyed()) static_cast<oBackContinue*>(object)->revive();
    }
}

// The choice is tested before use because it may be gone by the time the box is answered. The
// desktop revives it at once; elsewhere only the video's reward does so.
void failed_tiles_rewarded_confirm(const runtime::Handle<oBackContinue>& choice) {
    app::end_general_message();
    if (runtime::isDesktop()) {
        runtime::dialogs().alert("show now rewarded ad [WINDOWS MODE]");
        if (choice) choice->revive();
        return;
    }
    ads::show_rewarded_now(reviveEveryChoice);
}

void failed_tiles_rewarded_dismiss(const runtime::Handle<oBackContinue>& choice) {
    app::end_general_message();
    // One interstitial is enough: the menu's ad is dropped if this choice has shown one, and kept
    // if the choice no longer exists.
    app::global.backFromGame_ShowAd = !(choice && choice->this_creation_showed_interstitial);
    oGame_Portrait::backToMenu();
}

}  // namespace

// The panel

Point panelMiddle() {
    return {app::global.ww / 2, app::global.hh / 2};
}

buttonFailed::buttonFailed(oGame_Portrait& game) : Object("buttonFailed"), handler(game) {}

void buttonFailed::create() {
    constexpr int promotionOdds = 3;
    // Asked for 120 frames before showOptions, which gives the rewarded video time to load before
    // its presence decides whether the continue is offered.
    if (app::global.containAds && ads::global.internet_connection) {
        ads::load_now_interstitial();
        ads::load_now_rewarded();
    }
    promotes_ = runtime::chance().integer(1, promotionOdds) == 1;
    appearing_.set(appearAfter);
    // Set at once and not when the panel opens, so the speed bar and the "GO!" are gone during the
    // wait as well.
    handler.isGameFinished = true;
}

void buttonFailed::showOptions() {
    constexpr double faceAbove = 300;
    constexpr double choiceApart = 225;
    constexpr double continueBelow = 183;
    active = true;
    runtime::playEffect(runtime::Effect::failed);
    // A hidden tile is passed over by oGame_Portrait::draw but stays active.
    for (ob& tile : handler.inst) {
        if (tile.active) tile.hidden = true;
    }
    runtime::destroyAll<oWrongNote>();
    runtime::create<oSad>(layer::buttonsIcons, Point{0, -faceAbove});
    handler.companion<oBackContinue>(layer::buttonsIcons, failChoiceEnough, Point{choiceApart, 0});
    handler.companion<oBackContinue>(layer::buttonsIcons, failChoiceTryAgain, Point{-choiceApart, 0});
    // Decided once: a video that finishes loading later does not bring the button.
    if (continueIsOffered())
        handler.companion<oBackContinue>(layer::buttonsIcons, failChoiceContinue, Point{0, continueBelow});
    if (promotes_) runtime::create<oPromotion>(layer::buttonsIcons);
}

void buttonFailed::drawGui(Canvas& canvas) {
    if (!active) return;
    const Rect screen{0, 0, app::global.ww, app::global.hh};
    canvas.rectangle(screen, {colour::black, 0.35});
    const Rect box = panelBox(panelMiddle());
    canvas.roundedRectangle(box.moved({0, 10}), 60, {colour::black, 0.3});
    canvas.roundedRectangle(box, 60, Paint::vertical(runtime::rgb(70, 80, 160), panelBlue));
    canvas.roundedRectangle(box, 60, Paint::outline(colour::white, 6, 0.8));
}

void oSad::drawGui(Canvas& canvas) {
    // The scale comes to 1.05; the yellow disc behind the picture is 8 smaller in radius than half
    // the scaled width.
    constexpr double scale = 0.7 * 3 / 2;
    const Point at = panelMiddle() + fromMiddle_;
    canvas.circle(at, sadPicture.width() * scale / 2 - 8, {runtime::rgb(255, 205, 60)});
    canvas.sprite(sadPicture, at, {.scale = scale, .tint = runtime::rgb(90, 50, 10)});
}

// The three ways on

oBackContinue::oBackContinue(oGame_Portrait& game, FailChoice value, Point fromMiddle)
    : Object("oBackContinue"), handler(game), value_(value), fromMiddle_(fromMiddle) {
    // The two upper choices are 420 wide and 225 either side of the middle, leaving 30 between
    // them and spanning 870. The continue is 850 wide, nearly as much, and stands below.
    if (value_ == failChoiceContinue) halfSize_ = {2 * 210 + 5, 66 * 1.3};
}

void oBackContinue::create() {
    const double fits = 1.8 * 210;
    const std::string enough = app::getTranslation("Enough...");
    const std::string again = app::getTranslation("Try again!");
    // Both texts are measured whichever one this button bears, so the pair share the smaller size.
    // Each must fit 378 of the 420 width.
    maxSize = std::min(app::limit_text_size(app::fn_regular_120, 1, enough, fits),
                       app::limit_text_size(app::fn_regular_120, 1, again, fits));
    sz = maxSize;
    label_ = value_ == failChoiceEnough     ? enough
             : value_ == failChoiceTryAgain ? again
                                            : app::getTranslation("Continue (NO AD)");
    // Until this fires the two upper choices ignore releases and are drawn faded, which guards
    // against a tap meant for the tiles. The continue does not wait.
    opening_.set(choicesWait);
}

// Worked out anew at each call, so it follows a change of the screen's shape. It always holds a
// value, which lets step() and the drawing dereference it unchecked.
std::optional<Rect> oBackContinue::box() const {
    return Rect::around(panelMiddle() + fromMiddle_, {2 * halfSize_.width, 2 * halfSize_.height});
}

void oBackContinue::step() {
    if (released(*box())) act();
}

void oBackContinue::act() {
    switch (value_) {
        case failChoiceEnough:
            if (!options12Active) return;
            app::global.backFromGame_ShowAd = false;
            return oGame_Portrait::backToMenu();
        case failChoiceTryAgain:
            if (!options12Active) return;
            app::global.backFromGame_ShowAd = false;
            return runtime::screens().goTo(app::rm_GAME_PORTRAIT);
        case failChoiceContinue:
            // Nothing in this class clears the flag, so the question is put at most once for each
            // button.
            if (msg_confirm_view_ad) return;
            if (adsAreOff()) return revive();
            // Asked again at the press, because the state of the video may have changed since the
            // panel opened; with none loaded the press does nothing.
            if (runtime::isDesktop() || ads::rewarded_is_loaded()) {
                adGrow = 0;
                msg_confirm_view_ad = true;
                asking_.set(1);
            }
            return;
    }
}

void oBackContinue::askToWatch() {
    // The answers come after this call has ended, so they hold a handle and not a bare pointer to
    // the button.
    const runtime::Handle<oBackContinue> self(*this);
    app::new_message_create(
        {.titleKey = "confirm_view_rewarded_ad",
         .buttons = {{"btn_answer_yes", app::acceptColour, [self] { failed_tiles_rewarded_confirm(self); }},
                     {"btn_answer_no", app::acceptColour, [self] { failed_tiles_rewarded_dismiss(self); }}},
         .force_to_choose = true});
}

void oBackContinue::drawGui(Canvas& canvas) {
    if (value_ == failChoiceContinue) return drawContinue(canvas);
    drawChoice(canvas);
}

void oBackContinue::drawChoice(Canvas& canvas) const {
    const Rect area = *box();
    canvas.roundedRectangle(area.moved({0, 6}), 30, {colour::black, 0.3});
    canvas.roundedRectangle(
        area, 30, Paint::vertical(runtime::rgb(120, 160, 255), choiceBlue, options12Active ? 1 : 0.5));
    app::drawSet(canvas, app::fn_regular_120, colour::black, runtime::HAlign::centre,
                 runtime::VAlign::middle);
    app::drawOutline(canvas, panelMiddle() + fromMiddle_, label_,
                     options12Active ? colour::white : colour::grey, {.distance = 2}, sz);
}

void oBackContinue::drawContinue(Canvas& canvas) {
    if (msg_confirm_view_ad) return;
    // Counts drawn frames up to 160. From then on each draw tries for the interstitial, until one
    // has been shown.
    if (adGrow < adWait) {
        ++adGrow;
    } else {
        waitForInterstitial();
    }
    // Swings between 70 and 110 degrees, where the sine runs from about 0.94 to 1, so the button
    // pulses gently, once in 80 frames.
    ang += angUp ? 1 : -1;
    if (ang >= 110 || ang <= 70) angUp = !angUp;
    sz = maxSize * sine(ang);

    const Rect area = *box();
    if (runtime::isDesktop() || adsAreOff() || ads::global.rewarded_loaded) {
        canvas.roundedRectangle(area.moved({0, 6}), 40, {colour::black, 0.3});
        canvas.roundedRectangle(
            area, 40, Paint::vertical(runtime::rgb(110, 230, 140), continueGreen, 0.65 * sine(ang) + 0.35));
        app::drawSet(canvas, app::fn_regular_120, colour::black, runtime::HAlign::centre,
                     runtime::VAlign::middle);
        app::drawOutline(canvas, panelMiddle() + fromMiddle_, label_, colour::white, {.distance = 2},
                         1.5 * sz * 0.8);
    }
    // Multiplying by the width first keeps this out of whole numbers; adGrow / adWait alone would
    // be 0 until the bar is full. At 80 of 160 the bar covers half the button.
    const double grown = area.width * adGrow / adWait;
    if (adGrow > 0) canvas.roundedRectangle({area.x, area.bottom() - 14, grown, 10}, 5, {colour::white, 0.5});
}

// Shows at most one interstitial for each button. Resetting adGrow fills the bar afresh, and the
// flag set here makes later calls return at once and spares the player a second ad at the menu.
void oBackContinue::waitForInterstitial() {
    if (!app::global.containAds || this_creation_showed_interstitial) return;
    if (runtime::isDesktop() || ads::interstitial_is_loaded()) {
        adGrow = 0;
        ads::show_interstitial_now();
        this_creation_showed_interstitial = true;
        app::global.backFromGame_ShowAd = false;
        if (runtime::isDesktop()) runtime::dialogs().alert("Showing Interstitial.... (:");
    } else if (ads::global.internet_connection) {
        ads::load_now_interstitial();
    }
}

// The promotion

namespace {

Rect promotionBox() {
    return Rect::around({app::global.ww / 2, app::global.hh - 400}, {700, 400});
}

std::string dravuloAddress() {
    // Hebrew is tested before the platform, so its address serves both desktop and phone.
    if (app::global.lang_index == app::Language::hebrew) return app::address("links", "dravulo_hebrew");
    return app::address("links", runtime::isDesktop() ? "dravulo_desktop" : "dravulo_phone");
}

}  // namespace

std::optional<Rect> oPromotion::box() const {
    return promotionBox();
}

void oPromotion::step() {
    if (!app::global.exitingMode && runtime::input().pointer().pressedIn(promotionBox()))
        runtime::dialogs().openAddress(dravuloAddress());
}

void oPromotion::drawGui(Canvas& canvas) {
    const Rect area = promotionBox();
    canvas.roundedRectangle(area, 40, {colour::grey, 0.6});
    canvas.roundedRectangle(area, 40, Paint::outline(colour::black, 3));
    const bool hebrew = app::global.lang_index == app::Language::hebrew;
    // The Hebrew text is reversed before it is handed to the drawing, while the English goes as it
    // is.
    const std::string title = hebrew ? app::reverse_string("נסה את 'Dravulo'") : "Try Dravulo";
    const std::string store = hebrew ? app::reverse_string("חינם בגוגל פליי") : "Free on play store";
    app::drawSet(canvas, app::fn_bold_120, colour::black, runtime::HAlign::centre, runtime::VAlign::middle);
    app::drawOutline(canvas, {area.centre().x, area.y + 65}, title, colour::white, {.distance = 2}, 0.8);
    canvas.sprite(dravuloPicture, {area.centre().x, area.y + 205});
    app::drawOutline(canvas, {area.centre().x, area.bottom() - 50}, store, colour::white, {.distance = 2},
                     0.6);
}

}  // namespace portrait
