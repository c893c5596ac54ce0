/*
 * Draws the import tab over the sliding strip, and the button and the empty-list sign below it
 * while the tab is selected. A tap on the tab switches the menu to the imported songs, and a press
 * on the button opens the panel that this tab creates. Until something is imported, the tab
 * flashes.
 */
#include "catalogue/tabs/import_tab.h"

#include <algorithm>

#include "app/palette.h"
#include "app/text/translation.h"
#include "catalogue/tabs/import_panel.h"
#include "catalogue/widgets/label.h"
#include "catalogue/widgets/layout.h"
#include "song/import/imported_list.h"

namespace catalogue {
namespace {

using runtime::Canvas;
using runtime::Rect;
namespace colour = runtime::colour;

bool isSelected() {
    return isShown(app::categoryImportedFiles);
}

/// Under the row that says what to do, in the middle of what is left of the list, and clear of the row's
/// line where little is left.
void drawEmptyListSign(Canvas& canvas, const ListWindow& window, double rowsBottom) {
    constexpr runtime::Sprite sign{"sNoImports", runtime::origin::centre};
    constexpr double gapUnderRow = 40;
    const double top = std::max(window.top, rowsBottom);
    // With rows ending at 400, a window ending at 1800 and a sign 200 high, the middle is 1100 and
    // is used. If the window ends at 600, the middle is 500, but the sign needs 400 + 40 + 100, so
    // it goes to 540.
    const double y = std::max((top + window.bottom) / 2, top + gapUnderRow + sign.height() / 2);
    canvas.sprite(sign, {app::global.ww / 2, y}, {.tint = app::bckColor, .alpha = 0.08});
}

}  // namespace

// The imported list is read once, here, so should_blink keeps its value for as long as this tab
// exists.
oitem_external_Category::oitem_external_Category(Menu& menu)
    : Object("oitem_external_Category"),
      handler(menu),
      myComposerDate(app::getTranslation("NEW!")),
      myComposerName(app::getTranslation("Play_a_Midi_File")),
      txt_add_song(app::getTranslation("ADD_A_SONG")),
      should_blink(song::load_existing_arrayfrom_local_file().empty()) {}

void oitem_external_Category::create() {
    // The panel has to exist before step looks it up by its type.
    runtime::create<ImportPanel>(depth, handler);
}

std::optional<Rect> oitem_external_Category::box() const {
    Rect tab = handler.strip.boxOf(0);
    // Takes its size and height on the screen from the strip's first tab, but not its sideways
    // movement.
    tab.x = 0;
    return tab;
}

Rect oitem_external_Category::addButton() const {
    constexpr double margin = 15;
    // Follows the length of the translated text, up to the short side of the screen less a margin
    // at each end.
    const double width = std::min(0.75 * app::fn_regular_120.width(txt_add_song), shortSide() - 2 * margin);
    return {margin, headerHeight + margin, width, addBandHeight - 2 * margin};
}

void oitem_external_Category::step() {
    if (!handler.takesInput()) return;
    highlight_.follow(handler.swipe, *box());
    const bool tapped = tap_.follow(*box(), !handler.swipe.restsIn(touchZoneTabs));
    if (tapped && !isSelected()) handler.goto_category_import_midi();
    if (isSelected() && runtime::input().pointer().pressedIn(addButton()))
        runtime::find<ImportPanel>()->open();
}

void oitem_external_Category::draw(Canvas& canvas) {
    drawTab(canvas);
    // The button and the sign are left out while the panel is open.
    if (!isSelected() || handler.importPanelIsOpen) return;
    drawAddButton(canvas);
    if (should_blink) drawEmptyListSign(canvas, handler.listWindow(), handler.rows.bottom());
}

void oitem_external_Category::drawTab(Canvas& canvas) const {
    constexpr double dividerInset = 30;
    const Rect tab = *box();
    // The fill has to come first and be opaque: it covers the tabs that have slid beneath, whose
    // names would otherwise show through.
    canvas.rectangle(tab, {app::bckColor});
    canvas.line({tab.right(), tab.y + dividerInset}, {tab.right(), tab.bottom() - dividerInset}, 2,
                {colour::white, 0.2});
    highlight_.draw(canvas, tab);

    // A selected tab is lit steadily; the flashing shows only while another one is selected.
    const runtime::Paint paint = tabPaint(isSelected() || (should_blink && isFlashing()));
    drawTabLine(canvas, tab, 45, myComposerDate, 0.6, paint);
    drawTabLine(canvas, tab, 105, myComposerName, 0.45, paint);
}

void oitem_external_Category::drawAddButton(Canvas& canvas) const {
    constexpr double rim = 5;
    constexpr double padding = 20;
    const Rect button = addButton();
    // Half the height as radius makes the ends round. The white shape on top leaves 5 units of
    // orange as a rim.
    canvas.roundedRectangle(button.grown(rim), button.height / 2 + rim, {colour::orange});
    canvas.roundedRectangle(button, button.height / 2, {colour::white});
    drawLabel(canvas, button.grown(-padding), txt_add_song, {app::fn_bold_120, 0.55, {colour::orange}});
}

}  // namespace catalogue
