/*
 * Shows a half-transparent button near the top right while it exists, and acts on a press only
 * while the search is open. One press confirms the search and destroys the button.
 */
#include "catalogue/dormant/search_stop.h"

#include "app/global.h"
#include "app/text/translation.h"
#include "catalogue/widgets/label.h"
#include "runtime/engine.h"

namespace catalogue {
namespace {

constexpr runtime::Rect topOfScreen{0, 0, 1920, 140};

}  // namespace

std::optional<runtime::Rect> oSearchStop_TODELETE::box() const {
    return runtime::Rect{app::global.ww - 400, 20, 300, 100};
}

/// Ends the typing, keeping the results; without any, the list before the search comes back.
void oSearchStop_TODELETE::step() {
    if (!handler.searchIsOpen()) return;
    const runtime::Finger& pointer = runtime::input().pointer();
    // The strip is 1920 wide and covers the button on most widths; the button's own box matters
    // once its right edge, ww - 100, passes 1920.
    if (!pointer.pressed || !(box()->contains(pointer.gui) || topOfScreen.contains(pointer.gui))) return;
    handler.confirmSearch();
    destroy();
}

void oSearchStop_TODELETE::drawGui(runtime::Canvas& canvas) {
    constexpr double alpha = 0.5;
    canvas.rectangle(*box(), {runtime::colour::grey, alpha});
    if (runtime::input().typedText().empty()) {
        drawLabel(canvas, box()->grown(-10), app::getTranslation("search_button_text"),
                  {.paint = {runtime::colour::white}});
    }
}

}  // namespace catalogue
