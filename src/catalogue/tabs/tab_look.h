// What the category tabs and the import tab have in common to the eye.
#pragma once

#include <string_view>

#include "catalogue/screen/swipe.h"
#include "runtime/draw/canvas.h"

namespace catalogue {

/// The light on a tab, which swells while a finger rests on it.
class TabHighlight {
public:
    void follow(const Swipe& swipe, const runtime::Rect& touchArea);
    void draw(runtime::Canvas& canvas, const runtime::Rect& tab) const;

private:
    double alpha_ = 0;
};

runtime::Paint tabPaint(bool lit);

/// A line of a tab's label, whose middle lies this far below the tab's top.
void drawTabLine(runtime::Canvas& canvas, const runtime::Rect& tab, double down, std::string_view text,
                 double scale, const runtime::Paint& paint);
/// The bar under the selected tab.
void drawSelectionBar(runtime::Canvas& canvas, const runtime::Rect& tab);

/// True during two short flashes in every four seconds, for what should catch the eye.
bool isFlashing();

}  // namespace catalogue
