/*
 * Shows one category's label and switches to it on a tap. The place comes from the menu's strip
 * each time it is needed, so drawing and touch follow the strip as it slides. The name is
 * translated once, on construction, while the date and the description are drawn as the catalogue
 * gives them.
 */
#include "catalogue/tabs/category_tab.h"

#include <algorithm>

#include "app/text/translation.h"

namespace catalogue {
namespace {

struct LabelLayout {
    double smallScale;
    double nameLine;
    double descriptionLine;
};

constexpr LabelLayout plain{2.0 / 3, 75, 105};
// The date takes the line at 45, so the name moves down from 75 to 95, and the small lines shrink
// from 0.67 to 0.53.
constexpr LabelLayout dated{0.8 * 2 / 3, 95, 145};
constexpr double dateLine = 45;
constexpr double nameScale = 0.6;

}  // namespace

itemCategories::itemCategories(Menu& menu, int tab, const Category& category)
    : Object("itemCategories"),
      handler(menu),
      myComposerId(tab),
      myComposerDate(category.date),
      myComposerName(app::getTranslation(category.name)),
      myComposerDescription(category.description) {}

// Without the part that has slid under the import tab, which is as wide as any other.
runtime::Rect itemCategories::touchArea() const {
    const runtime::Rect area = *box();
    // With tabs 300 wide, one at x = 200 has 101 hidden: its touch area starts at 301, just past
    // the import tab, and is 199 wide.
    const double hidden = std::max(0.0, area.width + 1 - area.x);
    return {area.x + hidden, area.y, area.width - hidden, area.height};
}

void itemCategories::step() {
    // Tab 0 lies under the import tab, which answers touches there itself.
    if (!handler.takesInput() || myComposerId < categoryAllSongs) return;
    highlight_.follow(handler.swipe, touchArea());
    const bool tapped = tap_.follow(touchArea(), !handler.swipe.restsIn(touchZoneTabs));
    if (tapped && !isShown(myComposerId)) handler.categorySwitch(myComposerId);
}

void itemCategories::draw(runtime::Canvas& canvas) {
    if (handler.languageListIsOpen || handler.languageIsChosen) return;
    const runtime::Rect tab = *box();
    highlight_.draw(canvas, tab);
    drawName(canvas, tab);
    if (isShown(myComposerId)) drawSelectionBar(canvas, tab);
}

void itemCategories::drawName(runtime::Canvas& canvas, const runtime::Rect& tab) const {
    constexpr double descriptionShare = 0.7;
    const bool isSelected = isShown(myComposerId);
    const LabelLayout& layout = myComposerDate ? dated : plain;
    if (myComposerDate)
        drawTabLine(canvas, tab, dateLine, *myComposerDate, layout.smallScale, tabPaint(isSelected));
    drawTabLine(canvas, tab, layout.nameLine, myComposerName, nameScale, tabPaint(isSelected));
    // The description needs the most room and is drawn for the selected tab alone, smaller than
    // the date: 0.7 of the layout's small scale.
    if (isSelected && myComposerDescription) {
        drawTabLine(canvas, tab, layout.descriptionLine, *myComposerDescription,
                    descriptionShare * layout.smallScale, {runtime::colour::red});
    }
}

}  // namespace catalogue
