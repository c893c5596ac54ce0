/*
 * Draws the panel and acts on presses in it. The layout is worked out anew from the texts for the
 * box, for a press and for drawing, so that what is touched is what is seen. Whether the panel is
 * open is kept in the menu, where the import tab reads it too. A pressed button sets an alarm, and
 * the alarm does the work.
 */
#include "catalogue/tabs/import_panel.h"

#include "app/helpers.h"
#include "app/outlined.h"
#include "app/text/translation.h"
#include "catalogue/tabs/tab_look.h"
#include "catalogue/top_bar/search_bar.h"
#include "catalogue/widgets/label.h"
#include "catalogue/widgets/layout.h"
#include "runtime/engine.h"
#include "song/import/import.h"

namespace catalogue {
namespace {

using app::getTranslation;
using runtime::Canvas;
using runtime::Rect;
namespace colour = runtime::colour;

constexpr runtime::Font font = app::fn_regular_120;
constexpr runtime::Font labelFont = app::fn_bold_120;
constexpr int explanationRows = 3;
constexpr double textScale = 0.4;
// In the font's own units, before scaling: 125 here comes to 50 on the screen.
constexpr runtime::Wrap textLines{.lineSpacing = 50 / textScale};
constexpr double labelScale = 0.5;
constexpr double buttonHeight = 100;
constexpr double buttonPadding = 30;
constexpr double gapAboveButton = 30;
constexpr double gapBetweenOffers = 80;
constexpr double cornerRadius = 100;
/// A pressed button is seen to light up before it acts.
constexpr int actionDelay = 10;

struct PlacedOffer {
    std::string text;
    Rect textRoom;
    Rect button;
};

struct Layout {
    Rect panel;
    Rect closeIcon;
    std::array<PlacedOffer, 2> offers;
};

/// Centred on x = 0, from this height down.
PlacedOffer place(const ImportPanel::Offer& offer, double top, double widest) {
    // Wrapping and measuring work at the font's full size, so the width is scaled up first: 800 on
    // the screen wraps at 2000. The measured size is then scaled back down.
    std::string text = wrapped(font, offer.explanation, widest / textScale);
    const runtime::Size size = font.measure(text, textLines);
    const Rect room{0, top, textScale * size.width, textScale * size.height};
    // A label 400 wide in the font gives 0.5 * 400 + 60 = 260. A long one is held to the widest
    // the panel allows.
    const double width = std::min(widest, labelScale * labelFont.width(offer.label) + 2 * buttonPadding);
    return {std::move(text), room, {-width / 2, room.bottom() + gapAboveButton, width, buttonHeight}};
}

// Works in two passes, because the panel's size depends on its contents. The offers are first
// stacked from the top margin down around x = 0, then the panel is sized and centred below the
// header, and last the offers are moved into it.
Layout layOut(const std::array<ImportPanel::Offer, 2>& offers) {
    constexpr double closeSize = 90;
    constexpr double closeInset = 10;
    const runtime::Size margin = isWide() ? runtime::Size{100, 30} : runtime::Size{50, 100};
    const double widest = app::global.ww - 2 * margin.width;
    const PlacedOffer first = place(offers[0], margin.height, widest);
    const PlacedOffer second = place(offers[1], first.button.bottom() + gapBetweenOffers, widest);

    // The widest of the texts and buttons sets the width of the panel.
    const double width =
        std::max({first.textRoom.width, second.textRoom.width, first.button.width, second.button.width});
    // The lower button's bottom already includes the top margin, since the first offer started
    // there, so only the bottom margin is added to the height.
    const Rect panel = Rect::around({app::global.ww / 2, (headerHeight + app::global.hh) / 2},
                                    {width + 2 * margin.width, second.button.bottom() + margin.height});
    const Rect closeIcon{panel.right() - closeInset - closeSize, panel.y + closeInset, closeSize, closeSize};
    Layout layout{panel, inReadingOrder(closeIcon), {first, second}};
    for (PlacedOffer& offer : layout.offers) {
        // Both texts get the common width rather than their own, so that they line up at the same
        // edge, left or right.
        offer.textRoom = {panel.x + margin.width, panel.y + offer.textRoom.y, width, offer.textRoom.height};
        // The button was centred on 0, so moving it by the panel's centre keeps it in the middle.
        offer.button = offer.button.moved({panel.centre().x, panel.y});
    }
    return layout;
}

void drawExplanation(Canvas& canvas, const PlacedOffer& offer) {
    const Rect& room = offer.textRoom;
    app::drawSet(canvas, font, colour::black, readingSide(), runtime::VAlign::top);
    // The anchor has to agree with the alignment set above: the right edge for right-to-left text,
    // else the left.
    canvas.text({app::semiticLanguage() ? room.right() : room.x, room.y}, offer.text,
                {.scale = textScale, .wrap = textLines});
}

void drawButton(Canvas& canvas, const Rect& button, std::string_view label, bool pressed,
                runtime::Colour ink) {
    constexpr double border = 3;
    constexpr double radius = 24;
    // Drawn first and larger, so that 3 units of black stay visible as a border. The radius grows
    // by the same amount to keep the corners even.
    canvas.roundedRectangle(button.grown(border), radius + border, {colour::black});
    canvas.roundedRectangle(button, radius, {pressed ? colour::orange : colour::grey});
    app::drawSet(canvas, labelFont, ink, runtime::HAlign::centre, runtime::VAlign::middle);
    // The limit leaves 30 units, while the button was made 60 wider than its label, so a label is
    // squeezed only when the button was held to the widest.
    app::drawOutline(canvas, button.centre(), label, ink, {colour::black, 1.2, app::Outline::Pattern::circle},
                     app::limit_text_size(labelFont, labelScale, label, button.width - buttonPadding));
}

}  // namespace

ImportPanel::ImportPanel(Menu& menu)
    : Object("ImportPanel"),
      handler(menu),
      offers_{
          {{getTranslation("explain_import_immediately_not_semitic", explanationRows),
            getTranslation("import_now_button_text")},
           {getTranslation("explain_search_google", explanationRows), getTranslation("search_button_text")}}},
      opening_(*this, [this] { handler.importPanelIsOpen = true; }),
      importing_(*this, song::import_midi_now),
      searching_(*this, [] { runtime::find<oSearchSong>()->open(); }) {}

std::optional<Rect> ImportPanel::box() const {
    return handler.importPanelIsOpen ? std::optional(layOut(offers_).panel) : std::nullopt;
}

void ImportPanel::step() {
    constexpr double closeSlack = 10;
    // Comes before the input check, so that leaving the import tab closes the panel even while the
    // menu takes no input.
    handler.importPanelIsOpen &= isShown(app::categoryImportedFiles);
    const runtime::Finger& pointer = runtime::input().pointer();
    if (!handler.importPanelIsOpen || !handler.takesInput() || !pointer.pressed) return;

    const Layout layout = layOut(offers_);
    // The alarm also serves as the pressed state, which draw reads through running().
    if (pointer.pressedIn(layout.offers[0].button)) importing_.set(actionDelay);
    if (pointer.pressedIn(layout.offers[1].button)) searching_.set(actionDelay);
    // A press on a button lies inside the panel and so leaves it open. The icon's touch area gains
    // 10 on each side, which fills its inset to the panel's edge.
    if (!pointer.pressedIn(layout.panel) || pointer.pressedIn(layout.closeIcon.grown(closeSlack))) close();
}

// The touch that closes the panel is spent: it does not go on to tap what lay beneath.
void ImportPanel::close() {
    handler.importPanelIsOpen = false;
    // An opening that is still due would bring the panel back a frame later.
    opening_.cancel();
    // Only a touch that rests in the list is dropped; one that began in the tabs goes on.
    if (handler.swipe.restsIn(touchZoneList)) handler.swipe = {};
}

void ImportPanel::draw(Canvas& canvas) {
    if (!handler.importPanelIsOpen) return;
    const Layout layout = layOut(offers_);
    // The shade starts below the header, which stays bright.
    canvas.rectangle(Rect::fromCorners(0, headerHeight, app::global.ww, app::global.hh),
                     {colour::black, 0.7});
    canvas.roundedRectangle(layout.panel, cornerRadius, {colour::white});
    canvas.sprite(sExit_topLeft, layout.closeIcon.centre(), {.tint = colour::grey});

    for (const PlacedOffer& offer : layout.offers) drawExplanation(canvas, offer);
    // Orange for the ten frames between the press and the import. The label flashes too, to draw
    // the eye to this offer rather than the other.
    drawButton(canvas, layout.offers[0].button, offers_[0].label, importing_.running(),
               isFlashing() ? colour::orange : colour::white);
    drawButton(canvas, layout.offers[1].button, offers_[1].label, searching_.running(), colour::white);
}

}  // namespace catalogue
