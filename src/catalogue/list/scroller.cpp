/*
 * Keeps the scroll thumb fully visible during a swipe and fades it out afterwards, with its place
 * read from the menu's rows at each draw.
 */
#include "catalogue/list/scroller.h"

#include "catalogue/widgets/layout.h"
#include "runtime/draw/canvas.h"

namespace catalogue {
namespace {

constexpr runtime::Size thumb{20, 140};
constexpr double thumbInset = 4;
constexpr double fadeStep = 0.01;

/// From 0 at the list's top to 1 at its end.
double scrolledShare(const RowColumn& rows, double windowHeight) {
    const double maxAway = rows.bottom() - rows.top() - windowHeight;
    // A list that fits the window gives 0, which also avoids a division by zero. The clamp keeps
    // the thumb on its track while the list is pulled past an end.
    return maxAway > 0 ? std::clamp((headerHeight - rows.top()) / maxAway, 0.0, 1.0) : 0;
}

}  // namespace

void oScroller::endStep() {
    // From full strength the thumb fades out in about 100 steps.
    alpha_ = handler.swipe.isSwiping() ? 1 : std::max(0.0, alpha_ - fadeStep);
}

void oScroller::draw(runtime::Canvas& canvas) {
    if (alpha_ == 0 || handler.rows.count() == 0) return;
    const double track = handler.listWindow().bottom - headerHeight;
    const double y = headerHeight + scrolledShare(handler.rows, track) * (track - thumb.height);
    const runtime::Rect area =
        runtime::Rect{app::global.ww - thumb.width, y, thumb.width, thumb.height}.grown(-thumbInset);
    canvas.roundedRectangle(area, area.width / 2, {runtime::colour::grey, alpha_});
}

}  // namespace catalogue
