/*
 * Draws the language button and, over a darkened screen, a grid of languages, and carries a choice
 * through to the change of room. A tap found in beginStep opens the list; endStep then hands
 * presses to takePress, which either starts the alarm for a row or closes the list. When the alarm
 * ends, applyChoice sets the language and goes to the menu room, for most languages by way of a
 * message. The open flag lives in the shared Menu, and rowArea serves both drawing and hit
 * testing.
 */
#include "catalogue/top_bar/language_picker.h"

#include "ads/ads.h"
#include "app/fonts.h"
#include "app/helpers.h"
#include "app/logical_screen.h"
#include "app/message_box.h"
#include "app/palette.h"
#include "app/rooms.h"
#include "catalogue/widgets/layout.h"
#include "runtime/audio/effects.h"

namespace catalogue {
namespace {

using runtime::Canvas;
using runtime::Paint;
using runtime::Point;
using runtime::Rect;
using enum app::Language;
namespace colour = runtime::colour;

/// The order of the rows.
constexpr std::array<app::Language, app::languageCount> languagesList_index{
    english, spanish,  hebrew, french,     arabic,  german,    russian,  portuguese,
    italian, romanian, polish, indonesian, turkish, hungarian, filipino, icelandic,
    irish,   albanian, danish, greek,      dutch,   czech,     swedish,  uzbek};

/// The chosen row is seen to light up before the menu opens again.
constexpr int choiceDelay = 20;
constexpr double flagRadius = 20;

// Rows fill a column from the top before the next one begins. Row 13 on a wide screen is 13 / 10 =
// column 1 and 13 % 10 = 3, the fourth from the top; on a tall one it is column 1, second from the
// top. There, twelve rows of a fourteenth each leave the lowest two fourteenths of the screen
// free.
Rect rowArea(int row) {
    constexpr double columnGap = 3;
    const int rowsPerColumn = isWide() ? 10 : 12;
    const double width = 0.4 * shortSide();
    const double height = app::global.hh / (isWide() ? 10 : 14);
    const int column = row / rowsPerColumn;
    return {column * (width + columnGap), row % rowsPerColumn * height, width, height};
}

/// Takes away from what is drawn all that lies outside a rounded rectangle of this size.
void cutCorners(Canvas& canvas, runtime::Size size) {
    // Subtracting the rounded shape from a full white rectangle leaves just the four corners in
    // the mask. Subtracting that mask from the canvas then removes the corners and keeps the rest.
    runtime::Surface mask;
    mask.paint(size, {colour::white}, [&](Canvas& inMask) {
        inMask.blend = runtime::Blend::subtract;
        inMask.roundedRectangle(Rect::ofSize(size), flagRadius, {colour::white});
    });
    // The blend is still subtract on return, so the sprite has to be drawn before the corners are
    // cut.
    canvas.blend = runtime::Blend::subtract;
    canvas.surface(mask, Rect::ofSize(size));
}

void draw_cut_rounded_sprite(Canvas& canvas, runtime::Surface& clip, const runtime::Sprite& sprite,
                             const Rect& area) {
    // Painted once and then reused, so a clip has to stay with one sprite and one size; a
    // different flag passed with the same surface would not show.
    if (!clip.isPainted()) {
        clip.paint(area.size(), {colour::black, 0}, [&](Canvas& inClip) {
            inClip.spriteStretched(sprite, Rect::ofSize(area.size()));
            cutCorners(inClip, area.size());
        });
    }
    canvas.surface(clip, area);
    canvas.roundedRectangle(area, flagRadius, Paint::outline(colour::silver, 2));
}

void btnScr_apply_new_language() {
    app::roomChange(app::roomChangeMenu);
}

}  // namespace

void oLanguage::create() {
    handler.languageListIsOpen = app::global.firstTimeAfterDownload;
    // The banner that arrives while the list is open would cover a row of it.
    if (handler.languageListIsOpen) ads::hide_banner_now();
    // Read once, at creation. Choosing a language does not update it, so the button shows the new
    // flag when this object is created again.
    spriteFlag = app::languageFlag(app::global.lang_index);
}

Rect languageSlot() {
    constexpr runtime::Size size{110, 110};
    return Rect::around({app::global.ww - 420, topBarLine}, size);
}

std::optional<Rect> oLanguage::box() const {
    return languageSlot();
}

void oLanguage::beginStep() {
    if (!handler.topBarTakesInput() || !tap_.follow(*box())) return;
    runtime::playEffect(runtime::Effect::mouseClick);
    handler.languageListIsOpen = true;
    ads::hide_banner_now();
}

// After every other object's step, so that the press that closes the list reaches nothing beneath it.
void oLanguage::endStep() {
    const runtime::Finger& pointer = runtime::input().pointer();
    if (handler.languageListIsOpen && !app::global.exitingMode && pointer.pressed) takePress(pointer.gui);
}

// A press in no row, which includes the gap of 3 between columns, closes the list and brings the
// banner back. After a choice the list stays open while the alarm runs, so the lit row can be
// seen. Another row pressed in that time replaces the choice, because applyChoice reads
// language_touched when the alarm ends.
void oLanguage::takePress(Point at) {
    for (int row = 0; row < app::languageCount; ++row) {
        if (!rowArea(row).contains(at)) continue;
        runtime::playEffect(runtime::Effect::mouseClick);
        language_touched = row;
        handler.languageIsChosen = true;
        return applying_.set(choiceDelay);
    }
    handler.languageListIsOpen = false;
    ads::show_banner_now();
}

void oLanguage::applyChoice() {
    // Holds a row, not a language, so the table translates it: row 2 is Hebrew. It has a value
    // here because takePress sets it before it starts the alarm.
    const app::Language language = languagesList_index.at(*language_touched);
    app::chooseLanguage(language);
    // Saved ahead of both ways out, since either ends in a change of room: at once for English and
    // Hebrew, from the message's button for the others.
    handler.saveScrollOffset();
    if (language == english || language == hebrew) return btnScr_apply_new_language();
    app::new_message_create({"translate_your_language_title",
                             "translate_your_language_body",
                             {{"btn_got_it_thanks", app::acceptColour, btnScr_apply_new_language}}});
}

void oLanguage::draw(Canvas& canvas) {
    if (handler.searchIsOpen()) return;
    drawButton(canvas);
    if (!handler.languageListIsOpen) return;
    canvas.rectangle(Rect::ofSize(app::logicalScreen()), {colour::black, 0.8});
    for (int row = 0; row < app::languageCount; ++row) drawRow(canvas, row);
}

void oLanguage::drawButton(Canvas& canvas) const {
    constexpr runtime::Sprite globe{"sLanguage", runtime::origin::centre};
    constexpr Point flagShift{21, 21};
    constexpr double rim = 4;
    const Rect flag = Rect::around(box()->centre() + flagShift, spriteFlag.box({}, 0.5).size());
    canvas.sprite(globe, box()->centre());
    // Drawn between globe and flag, this leaves a rim of 4 in the background colour that sets the
    // flag off from the globe beneath it.
    canvas.roundedRectangle(flag.grown(rim), rim, {app::bckColor});
    canvas.spriteStretched(spriteFlag, flag);
}

void oLanguage::drawRow(Canvas& canvas, int row) {
    constexpr double flagFromRight = 84;
    constexpr double nameMargin = 26;
    constexpr double lineWidth = 3;
    const Rect area = rowArea(row);
    const app::Language language = languagesList_index.at(row);
    // An empty optional equals no row, so nothing is orange until a row has been pressed.
    canvas.rectangle(area, {row == language_touched ? colour::orange : runtime::rgb(255, 246, 246)});
    canvas.rectangle({area.x, area.bottom() - lineWidth, area.width, lineWidth},
                     Paint::horizontal(colour::black, colour::grey));

    const runtime::Sprite flag = app::languageFlag(language);
    const Rect flagArea = Rect::around({area.right() - flagFromRight, area.centre().y}, flag.size());
    draw_cut_rounded_sprite(canvas, surface_clip.at(row), flag, flagArea);

    const std::string name = app::languageName(language);
    // Of the space left of the flag, 1.5 margins or 39 are kept free: 26 before the name and 13
    // between it and the flag.
    const double scale =
        app::limit_text_size(app::fn_regular_120, 0.66, name, flagArea.x - area.x - 1.5 * nameMargin);
    app::drawSet(canvas, app::fn_regular_120, colour::black, runtime::HAlign::left, runtime::VAlign::middle);
    canvas.text({area.x + nameMargin, area.centre().y}, name, {.scale = scale, .angle = 1});
}

}  // namespace catalogue
