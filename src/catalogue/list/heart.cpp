/*
 * Turns a tap on the heart into a flipped favourite mark, which is handed to storage in the same
 * step. The area is worked out anew from the row's box on each call, so the heart follows its row
 * as the list scrolls.
 */
#include "catalogue/list/heart.h"

#include "app/global.h"
#include "catalogue/list/row_face.h"
#include "catalogue/top_bar/buttons.h"

namespace catalogue {

std::optional<runtime::Rect> oLike::box() const {
    return heartArea(*fatherID.box());
}

void oLike::step() {
    if (!handler.takesInput() || handler.importPanelIsOpen) return;
    if (!tap_.follow(*box(), handler.swipe.isSwiping())) return;
    if (!handler.swipe.restsIn(touchZoneList) || box()->centre().y <= handler.listWindow().top) return;

    // A reference into the song that the row owns, so the flip below changes the row's own data.
    bool& isLiked = song_.progress.isLiked;
    isLiked = !isLiked;
    app::ini_write_update_like(song_.entry.fileName, isLiked);
    if (isLiked) runtime::find<oLikedSongs>()->spin();
}

void oLike::draw(runtime::Canvas& canvas) {
    constexpr double scale = 0.7;
    const runtime::Rect area = *box();
    if (area.bottom() < 0 || area.y > app::global.hh) return;
    drawHeart(canvas, area.centre(), song_.progress.isLiked,
              {.scale = scale, .tint = runtime::colour::silver});
}

}  // namespace catalogue
