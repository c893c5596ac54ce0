/*
 * Compares the key boxes of the coming tiles with a copy of the view, and writes the resulting pan
 * or widening into the camera's shared plan. The usual path picks a window of tiles, finds the
 * first one that sticks out, gathers the bunches that fit together with it and pans by their joint
 * extent. Before that path, an urgent check looks for leaps wider than the view, and if it plans
 * something the usual path is skipped. Since the view is copied at construction, a planner should
 * be built afresh for each decision.
 */
#include "game/play/camera_planner.h"

#include <algorithm>
#include <cmath>

#include "keyboard/layout.h"

namespace game {
namespace {

using keyboard::CameraPlan;
using keyboard::keyBox;

/// A pan with no more than this left makes way for a new plan.
constexpr double nearlyThere = 5;
// Room left between the outermost notes and the view's edge, in the same units as the key boxes.
constexpr double margin = 10;

// How many tiles are looked at.
constexpr int usualDepth = 20;
constexpr int depthAfterTransposing = 10;
constexpr int depthBeforeStart = 100;
constexpr int urgentDepth = 10;

}  // namespace

void CameraPlanner::Extent::cover(const Extent& other) {
    left = std::min(left, other.left);
    right = std::max(right, other.right);
}

// The guards come first, so that a pan or widening still under way is not overwritten. A chord
// also holds the plan back until its last tile is triggered. A plan made by the urgent check
// returns false, as does a plain pan.
bool CameraPlanner::autoMoveCamera(const Tile& finished) {
    if (std::abs(plan_.addX) > nearlyThere || isChordUnfinished(finished)) return false;
    if (plan_.stretch_left >= 1 || plan_.stretch_right >= 1) return false;
    // This must run before the normal speeds are set, because it may choose hurried ones that have
    // to survive.
    if (autoMoveCamera_check_stretch_urgent_mult(finished.id_of_first_in_bunch)) return false;
    plan_.speed_of_addX = CameraPlan::normalPanSpeed;
    plan_.speed_of_stretch = CameraPlan::normalStretchSpeed;

    // The depth counts from the bunch's first tile, not from its end: for a bunch of 3 that starts
    // at tile 40, tiles 43 to 59 are looked at.
    const Lookahead ahead = lookahead(finished, finished.number_of_tiles_in_bunch, usualDepth);
    const std::optional<Side> side = sideOutOfView(ahead);
    if (!side) return false;

    // What is left of an earlier widening, less than 1 on either side here, counts as room already
    // won.
    const Gathering gathered = gather(ahead, view_.width + plan_.stretch_left + plan_.stretch_right);
    if (gathered.excess > 0) plan_.stretch_center = gathered.excess;
    panTo(*side, gathered.extent);
    return gathered.excess > 0;
}

void CameraPlanner::autoMoveCamera_include_current(const Tile& next) {
    if (plan_.addX > nearlyThere || isChordUnfinished(next)) return;

    // Nothing is skipped, so the tile's own bunch has to come into view too.
    const Lookahead ahead = lookahead(next, 0, depthAfterTransposing);
    if (const auto side = sideOutOfView(ahead)) panTo(*side, gather(ahead, view_.width).extent);
}

void CameraPlanner::showAwaited(const Tile& tile) {
    if (std::abs(plan_.addX) > nearlyThere) return;

    // The view stops at the keyboard's ends, where the top C is shown whole.
    const double rightEnd = keyBox(keyboard::highestNote).right();
    const runtime::Rect key = keyBox(tile.noteOfSection);
    // With the view's right edge at 500 and the key's at 520, the pan is 30. If the keyboard ended
    // at 525, it would be 25.
    if (key.centre().x > view_.right()) plan_.addX = std::min(key.right() + margin, rightEnd) - view_.right();
    if (key.centre().x < view_.left())
        plan_.addX = std::max(key.x - margin, keyboard::octave_x) - view_.left();
}

// Covers the whole bunch of the tile, from the outermost notes stored in it, so one member is
// enough to ask for. The id must be a valid index.
CameraPlanner::Extent CameraPlanner::extentOf(int id) const {
    const Tile& tile = tiles_[id];
    return {keyBox(tile.most_left_note_in_bunch).x, keyBox(tile.most_right_note_in_bunch).right()};
}

bool CameraPlanner::isChordUnfinished(const Tile& tile) const {
    const auto bunch = tiles_.subspan(tile.id_of_first_in_bunch, tile.number_of_tiles_in_bunch);
    // A single note is never unfinished here, even while it is untriggered.
    return bunch.size() > 1 && std::ranges::any_of(bunch, [](const Tile& t) { return !t.play.isTriggered; });
}

CameraPlanner::Lookahead CameraPlanner::lookahead(const Tile& tile, int skipped, int depth) const {
    // Before the start no tile has been finished, so the given tile's own bunch is included and
    // the search goes much deeper.
    if (!isGameStarted_) {
        skipped = 0;
        depth = std::min(depthBeforeStart, count() - 1);
    }
    // After the last bunch the start equals the count. The window is then empty, no side is found,
    // and gather is not called with an index past the end.
    return {tile.id_of_first_in_bunch + skipped, std::min(tile.id_of_first_in_bunch + depth, count())};
}

/// A leap between two neighbours that no pan can span widens the view towards the far one.
bool CameraPlanner::autoMoveCamera_check_stretch_urgent_mult(int first) {
    constexpr double hurriedPan = 3;
    constexpr double hurriedStretch = 1;

    Extent seen = extentOf(first);
    // Checks neighbouring pairs, and stops before the last tile because it has no successor.
    for (int id = first; id < first + urgentDepth && id + 1 < count(); ++id) {
        const Extent from = extentOf(id);
        const Extent to = extentOf(id + 1);
        seen.cover(to);

        // In a view 800 wide, a step from keys at 100 to 130 to keys at 900 to 930 is a leap: 930
        // - 100 is 830.
        const bool leapsRight = to.right - from.left > view_.width;
        const bool leapsLeft = from.right - to.left > view_.width;
        if (!leapsRight && !leapsLeft) continue;
        // The view's other edge comes to rest on this note, which must not push earlier ones out.
        if (leapsRight ? from.left != seen.left : from.right != seen.right) return false;

        // The extent seen so far already includes tile id + 1, so the extra tiles start at id + 2.
        stretchUrgently(leapsRight ? Side::right : Side::left, seen, id + 2);
        // Only a leap at the very first pair is hurried. One further on leaves the plan's speeds
        // as they are.
        if (id == first) {
            plan_.speed_of_addX = hurriedPan;
            plan_.speed_of_stretch = hurriedStretch;
        }
        return true;
    }
    return false;
}

void CameraPlanner::stretchUrgently(Side side, Extent needed, int furtherId) {
    constexpr int furtherTiles = 3;
    Extent reach = needed;
    // The further tiles only lengthen the stretch on the far side; the edge that the pan aims at
    // still comes from the needed notes.
    for (int id = furtherId; id < std::min(furtherId + furtherTiles, count()); ++id)
        reach.cover(extentOf(id));

    if (side == Side::right) {
        plan_.addX = needed.left - view_.left() - margin;
        // With a view from 0 to 800 and notes from 100 to 930, the pan is 90 and the stretch 830 -
        // 800 + 20 = 50. The new width of 850 holds the notes and a margin on both sides.
        plan_.stretch_right = reach.right - needed.left - view_.width + 2 * margin;
    } else {
        plan_.addX = needed.right - view_.right() + margin;
        plan_.stretch_left = needed.right - reach.left - view_.width + 2 * margin;
    }
}

std::optional<CameraPlanner::Side> CameraPlanner::sideOutOfView(Lookahead ahead) const {
    // The earliest tile that sticks out decides the side, even if later ones stick out on the
    // other.
    for (int id = ahead.begin; id < ahead.end; ++id) {
        const runtime::Rect key = keyBox(tiles_[id].noteOfSection);
        if (key.right() > view_.right()) return Side::right;
        if (key.x < view_.left()) return Side::left;
    }
    return std::nullopt;
}

/// As many of the coming bunches as fit into the room together.
CameraPlanner::Gathering CameraPlanner::gather(Lookahead ahead, double room) const {
    // Starts from the first bunch, so there is an extent to pan to even when that bunch alone does
    // not fit. The window must not be empty.
    Gathering gathered{extentOf(ahead.begin)};
    for (int id = ahead.begin; id < std::min(ahead.end, count() - 1); ++id) {
        const Extent bunch = extentOf(id);
        // Measured before the fit test, so that a bunch too wide to be gathered still reports its
        // excess.
        gathered.excess = std::max(gathered.excess, bunch.width() - view_.width);
        // The distance from the bunch to the far edge of what is gathered. For 100 to 500 and a
        // bunch at 450 to 700, it is 600.
        const double span = std::max(bunch.right - gathered.extent.left, gathered.extent.right - bunch.left);
        if (span >= room - 1) break;
        gathered.extent.cover(bunch);
    }
    return gathered;
}

/// Just far enough. Notes that barely fit end up centred, and the view stops at the keyboard's ends.
void CameraPlanner::panTo(Side side, Extent notes) {
    const bool isAtEnd = notes.left <= keyboard::octave_x || notes.right > keyboard::most_right_x_possible;
    // Notes 790 wide in a view of 800 get 5 on each side instead of the full margin. Notes wider
    // than the view make this negative, so both sides lose equally.
    const double spare = isAtEnd ? 0 : std::min(margin, (view_.width - notes.width()) / 2);
    const double right = std::min(notes.right, keyboard::most_right_x_possible);

    // If the gathered notes do not pass the edge on the chosen side, the plan keeps the pan it
    // had.
    if (side == Side::right && right > view_.right()) plan_.addX = right - view_.right() + spare;
    if (side == Side::left && notes.left < view_.left()) plan_.addX = notes.left - view_.left() - spare;
}

}  // namespace game
