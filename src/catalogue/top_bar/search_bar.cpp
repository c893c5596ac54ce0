/*
 * Runs the closed magnifier and the open search bar as one object that switches on the menu's
 * search state. While the bar is open, a step compares the typed text with txt, and a difference
 * is stored and handed to the menu's search. Taps are followed over the whole bar and sorted by
 * takeTap, while the web button answers to the press. The rectangle functions work from the
 * current screen width and serve both drawing and hit testing, so moving one moves both.
 */
#include "catalogue/top_bar/search_bar.h"

#include "ads/ads.h"
#include "app/palette.h"
#include "app/text/right_to_left.h"
#include "app/text/translation.h"
#include "catalogue/top_bar/web_search.h"
#include "catalogue/widgets/label.h"
#include "catalogue/widgets/layout.h"
#include "runtime/utf8.h"

namespace catalogue {
namespace {

using runtime::Canvas;
using runtime::input;
using runtime::Rect;
namespace colour = runtime::colour;

constexpr runtime::Sprite sSearch{"sSearch", runtime::origin::centre};
constexpr runtime::Sprite sVi_before_arrow{"sVi_before_arrow", runtime::origin::centre};
constexpr runtime::Sprite sVi_{"sVi_", runtime::origin::centre};

constexpr double iconSize = 90;
constexpr double textMargin = 30;
constexpr std::string_view webLabel = "GOOGLE SEARCH";
constexpr double webLabelScale = 0.45;

// Shrunk by 10 at each side, the bar spans 10 to 160 in height. Its middle is thus 85, not the
// topBarLine of 95, and the buttons inside the open bar are centred on 85.
Rect bar() {
    return Rect{0, 0, app::global.ww, settingsHeight}.grown(-10);
}

Rect magnifier() {
    return Rect::around({app::global.ww - 80, topBarLine}, {iconSize, iconSize});
}

// As tall as the bar, for easy hitting. The centres in use are 100 apart and the boxes 90 wide, so
// there is a gap of 10 and a tap cannot fall into two of them.
Rect barButton(double fromTheRight) {
    return Rect::around({app::global.ww - fromTheRight, bar().centre().y}, {iconSize, bar().height});
}

Rect tick() {
    return barButton(60);
}

Rect arrow() {
    return barButton(160);
}

Rect clearButton() {
    return barButton(260);
}

Rect webButton() {
    constexpr double margin = 30;
    // The blanks are the padding at both ends. The right edge stays at ww - 340, so a wider label
    // extends the button to the left and narrows the room for the typed text. The label is
    // measured in the regular font but drawn in bold; drawLabel shrinks it if it would not fit.
    const double width = webLabelScale * app::fn_regular_120.width("  " + std::string(webLabel) + "  ");
    return {app::global.ww - 340 - width, margin, width, settingsHeight - 2 * margin};
}

/// From the bar's left end up to a button.
Rect textRoomBefore(const Rect& button) {
    return Rect::fromCorners(bar().x + textMargin, bar().y, button.x - textMargin, bar().bottom());
}

void drawWebButton(Canvas& canvas, bool emphasised) {
    constexpr double radius = 20;
    constexpr double border = 5;
    const Rect face = webButton().grown(-border);
    canvas.roundedRectangle(webButton(), radius, {emphasised ? app::bckColor : colour::black});
    canvas.roundedRectangle(face, radius - border, {runtime::rgb(230, 230, 230)});
    drawLabel(canvas, face.grown(-2 * border), webLabel,
              {app::fn_bold_120, webLabelScale, {emphasised ? app::bckColor : colour::teal}});
}

/// A text that is too long to be read whole loses its beginning.
void drawTypedText(Canvas& canvas, std::string_view typed) {
    constexpr double smallestScale = 0.4;
    constexpr size_t mostLetters = 80;
    const Rect room = textRoomBefore(webButton());
    // Cut by code points, as cutting bytes could split a letter in its UTF-8. A text of 100
    // letters first loses 20, which bounds the work of the loop below; that then drops one letter
    // at a time until the rest fits at the smallest scale.
    std::u32string shown = runtime::toCodePoints(typed);
    if (shown.size() > mostLetters) shown.erase(0, shown.size() - mostLetters);
    while (smallestScale * app::fn_regular_120.width(runtime::toUtf8(shown)) > room.width) shown.erase(0, 1);
    // Put into drawing order after the cut, because in a right-to-left text the beginning that has
    // to go is not at the left end once it is reordered.
    drawLabel(canvas, room, app::drawingOrder(runtime::toUtf8(shown)),
              {.scale = 2.0 / 3, .paint = {colour::grey}, .halign = runtime::HAlign::right});
}

void drawInstructions(Canvas& canvas) {
    drawLabel(canvas, textRoomBefore(arrow()), app::getTranslation("search_song_composer"),
              {.scale = 0.65, .paint = {colour::grey, 0.5}, .halign = runtime::HAlign::right});
}

}  // namespace

std::optional<Rect> oSearchSong::box() const {
    return handler.searchIsOpen() ? arrow() : magnifier();
}

void oSearchSong::open() {
    handler.openSearch();
    txt.clear();
    arrow_down = true;
}

void oSearchSong::step() {
    if (!handler.takesInput()) return;
    if (handler.searchIsOpen()) return runOpenBar();
    // Asked for in each step that the bar is closed, as runOpenBar hides the banner in each step
    // that it is open, so the banner follows the bar without a flag of its own.
    if (app::global.containAds) ads::show_banner_now();
    if (tap_.follow(magnifier())) open();
}

void oSearchSong::runOpenBar() {
    ads::hide_banner_now();
    // Storing the text while passing it on makes one change cause one search. The cross merely
    // clears the input; this comparison notices it in the next step and searches for the empty
    // text.
    if (txt != input().typedText()) handler.search(txt = input().typedText());
    if (!txt.empty() && input().pointer().pressedIn(webButton()))
        runtime::dialogs().openAddress(webSearchAddress(txt));
    // The point of release decides which button was meant: a press on the tick that is let go on
    // the arrow counts for the arrow.
    if (tap_.follow(bar())) takeTap(input().pointer().gui);
}

void oSearchSong::takeTap(runtime::Point at) {
    if (arrow().contains(at)) return showKeyboard(!arrow_down);
    if (tick().contains(at)) return handler.confirmSearch();
    if (clearButton().contains(at)) return input().clearTypedText();
    // Elsewhere on the bar a tap calls back a keyboard that was dismissed, and does nothing while
    // it is up.
    if (!arrow_down) showKeyboard(true);
}

void oSearchSong::showKeyboard(bool shown) {
    arrow_down = shown;
    runtime::display().showTextKeyboard(shown);
}

void oSearchSong::draw(Canvas& canvas) {
    constexpr runtime::Colour searchedBlue = runtime::rgb(66, 150, 255);
    if (handler.searchIsOpen()) return drawOpenBar(canvas);
    canvas.sprite(sSearch, magnifier().centre(),
                  {.tint = isShown(app::categorySearchResults) ? searchedBlue : colour::white});
}

void oSearchSong::drawOpenBar(Canvas& canvas) const {
    constexpr double radius = 30;
    canvas.roundedRectangle(bar(), radius, {colour::white});
    canvas.sprite(sVi_before_arrow, tick().centre(), {.tint = colour::teal});
    canvas.sprite(sVi_, arrow().centre(), {.angle = arrow_down ? 0.0 : 180.0, .tint = colour::teal});
    // With nothing typed the cross and the web button are left out, and runOpenBar ignores presses
    // on the web button by the same test.
    if (txt.empty()) return drawInstructions(canvas);
    canvas.sprite(sExit_topLeft, clearButton().centre(), {.tint = colour::grey});
    drawWebButton(canvas, handler.searchNotFound());
    drawTypedText(canvas, txt);
}

}  // namespace catalogue
