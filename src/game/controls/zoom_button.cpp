/*
 * Draws the zoom button and, on a press, moves to the next of three widths and reframes the camera
 * around the coming notes. drawGui() decides whether the button is there at all, and that same
 * test guarantees zoom() a next tile to aim at.
 */
#include "game/controls/zoom_button.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/controls/pausing.h"
#include "game/controls/widgets.h"
#include "game/play/framing.h"

namespace game {
namespace {

struct Width {
    double factor;
    runtime::Sprite picture;
};
constexpr std::array<Width, 3> widths{{{1, {"sFullRange_0", runtime::origin::centre}},
                                       {1.35, {"sFullRange_1", runtime::origin::centre}},
                                       {1.7, {"sFullRange_2", runtime::origin::centre}}}};

/// Around the notes that come next. The song's last counts only when no other is left.
double centreNote(const Strip& strip) {
    constexpr int mostTiles = 10;
    const int last = strip.numberOfBlocks() - 1;
    const int first = std::min(strip.currently_active, last);
    // With 50 tiles and tile 10 active, tiles 10 to 19 count. With tile 45 active only 45 to 48
    // do, and from 49 on the count is held at 1, so the sum is never divided by zero.
    const int count = std::clamp(last - first, 1, mostTiles);

    double sum = 0;
    for (const Tile& tile : strip.tiles().subspan(first, count)) sum += tile.noteOfSection;
    return std::round(sum / count) + 1;
}

}  // namespace

void oFullRange::drawGui(runtime::Canvas& canvas) {
    constexpr int flashFrames = 10;
    const Strip& strip = scene_.strip;
    // Once the last tile is finished there is no tile at last_finished_note + 1, which zoom()
    // reads.
    if (isPickerOpen() || strip.last_finished_note + 1 >= strip.numberOfBlocks()) return;

    canvas.sprite(widths[widthLevel_].picture, drawRoundButton(canvas, *box(), flash_.running()));
    // The open transpose list can cover the button, and a press there belongs to the list.
    if (!touch().pressedIn(*box()) || isUnderTransposeList(touch().gui)) return;
    flash_.set(flashFrames);
    zoom();
}

std::optional<runtime::Rect> oFullRange::box() const {
    constexpr runtime::Rect area{1755, -3, 74, 92};
    return area.moved({scene_.state.isGamePaused_show_tiles ? -roomForOptionsIcon : 0, 0});
}

void oFullRange::zoom() {
    widthLevel_ = (widthLevel_ + 1) % static_cast<int>(widths.size());
    const double centre = centreNote(scene_.strip);
    // A first range of 24 semitones at factor 1.35 gives 32.4, so 16.2 on either side of the
    // centre.
    const double half = widths[widthLevel_].factor * wide_size_ / 2;

    scene_.camera.should_adjust_height = true;
    scene_.camera.updateRangeNotes_simple(centre - half, centre + half);
    autoMoveCamera(scene_, scene_.strip[scene_.strip.last_finished_note + 1]);
}

}  // namespace game
