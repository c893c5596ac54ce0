// The sheet's band ends at the keyboard's top edge: every page must draw inside it, and the static page
// must keep to the scale of the lines and lit notes drawn over it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "runtime/draw/canvas.h"
#include "runtime/draw/text_layout.h"
#include "sheet/sheet_object.h"
#include "sheet_fixture.h"
#include "song_sheet.h"
#include "support/game.h"

namespace test {
namespace {

// Y grows downward, so top is the smaller number.
struct Reach {
    double top;
    double bottom;
};

/// How high and how low a command draws; nothing for a text without ink.
std::optional<Reach> reachOf(const runtime::Command& command) {
    if (const auto* box = std::get_if<runtime::BoxCommand>(&command.what)) {
        return Reach{box->box.y, box->box.bottom()};
    }
    if (const auto* path = std::get_if<runtime::PathCommand>(&command.what)) {
        const auto [low, high] = std::ranges::minmax(path->points, {}, &runtime::Point::y);
        // An open path's stroke lies half on each side of its points, so an outline 4 wide reaches
        // 2 beyond them. A closed path is measured by its points alone.
        const double stroke = path->open ? path->paint.outlineWidth / 2 : 0;
        return Reach{low.y - stroke, high.y + stroke};
    }
    if (const auto* text = std::get_if<runtime::TextCommand>(&command.what)) {
        const runtime::Rect ink = runtime::inkBox(*text);
        if (ink.height <= 0) return std::nullopt;
        return Reach{ink.y, ink.bottom()};
    }
    if (const auto* surface = std::get_if<runtime::SurfaceCommand>(&command.what)) {
        return Reach{surface->to.y, surface->to.bottom()};
    }
    // Other kinds of command report no reach, and firstOutside passes over them.
    return std::nullopt;
}

/// The first command of the list that reaches out of 0..height, described.
std::optional<std::string> firstOutside(const runtime::DrawList& list, double height) {
    // Half a unit of slack at each edge: with a height of 600, anything from -0.5 to 600.5 counts
    // as inside.
    constexpr double rounding = 0.5;
    for (const runtime::Command& command : list) {
        const std::optional<Reach> reach = reachOf(command);
        if (reach && (reach->top < -rounding || reach->bottom > height + rounding)) {
            return "command " + std::to_string(command.what.index()) + " reaches from " +
                   std::to_string(reach->top) + " to " + std::to_string(reach->bottom) + " of " +
                   std::to_string(height);
        }
    }
    return std::nullopt;
}

// A sheet with a host that a test can steer: changing position or keyboardTop is seen the next
// time the sheet asks. The host's callbacks hold this, so the object must stay where it was built
// and not be copied or moved.
struct ShownSheet {
    double position = 0;
    double keyboardTop = 600;
    // Optional because the sheet can be built only after its host has been filled in, in the
    // constructor's body.
    std::optional<sheet::oSheet> sheet;

    explicit ShownSheet(sheet::Page page) {
        sheet::oSheet::Host host;
        host.position = [this] { return position; };
        host.bandBottom = [this] { return keyboardTop; };
        host.isGamePaused = [] { return false; };
        host.isGameFinished = [] { return false; };
        host.hidesNames = [] { return false; };
        sheet.emplace(std::move(page), std::move(host));
        // Sizes the page for the starting keyboardTop. A test that changes keyboardTop later has
        // to call this again itself.
        sheet->set_sheet_sur_w_h();
    }
    runtime::DrawList draw() {
        runtime::DrawList list;
        runtime::Canvas canvas(list);
        sheet->drawGuiBegin(canvas);
        return list;
    }
};

// Takes the first surface command as the static page. The reference leads into list, so callers
// keep the list in a named variable for as long as they use the page or its painting.
const runtime::SurfaceCommand& staticPage(const runtime::DrawList& list) {
    for (const runtime::Command& command : list) {
        if (const auto* surface = std::get_if<runtime::SurfaceCommand>(&command.what)) return *surface;
    }
    throw std::runtime_error("no static page was drawn");
}

/// Turns the pages as the music plays, and names the first page that draws outside its band.
std::optional<std::string> firstPageOutsideTheBand(EngravedSong& song, const sheet::Geometry& geometry) {
    // The engraving and the list are moved out of song, so the caller can't use them afterwards.
    ShownSheet shown(sheet::Page(std::move(song.engraving), std::move(song.list), geometry));
    const sheet::Page& page = shown.sheet->page();
    int drawn = 0;
    for (int measure = 1; measure <= page.lastMeasure(); ++measure) {
        // One tick past the bar line puts the position inside the measure rather than on its edge.
        shown.position = page.measure(measure).bar_start + 1;
        shown.sheet->step();
        // A step within the same page leaves the first measure as it was, so each page is drawn
        // once. Measures count from 1, so the starting 0 lets the first page through.
        if (page.measure_to_print_first == drawn) continue;
        drawn = page.measure_to_print_first;
        const runtime::DrawList list = shown.draw();
        const runtime::Painting& painting = *staticPage(list).painting;
        // Two checks in two scales: the painting's commands against the painting's own height,
        // then the commands on the screen against the keyboard's top. The second would not notice
        // ink cut off inside the painting, since it sees the surface only as a rectangle.
        std::optional<std::string> outside = firstOutside(painting.commands, painting.size.height);
        if (!outside) outside = firstOutside(list, shown.keyboardTop);
        if (outside) return "the page of measure " + std::to_string(drawn) + ": " + *outside;
    }
    return std::nullopt;
}

class SheetBand : public testing::Test {
protected:
    // Members are built in this order, and game takes data, so the folder has to come first.
    TempFolder data;
    Game game{data, [] {}};
    // The layout and the page must be given this same geometry, or the page would be sized for
    // other measurements than the items were placed with.
    sheet::Geometry geometry = sheet::measuredGeometry();
};

TEST_F(SheetBand, HoldsAllThatEveryPageOfEverySongDraws) {
    // Songs that fail are gathered instead of ending the test, so one run names them all, each
    // with its first bad page.
    std::vector<std::string> cut;
    for (const std::string& name : builtInSongs()) {
        std::optional<EngravedSong> song = engraveSong(builtFile(name), false, geometry);
        ASSERT_TRUE(song) << name;
        if (const auto outside = firstPageOutsideTheBand(*song, geometry))
            cut.push_back(name + ", " + *outside);
    }
    EXPECT_THAT(cut, testing::IsEmpty());
}

TEST_F(SheetBand, HoldsABeamUnderTheLowerStaff) {
    // Low eighths under a high one: the stems go down and the beam hangs far below the lowest head.
    std::vector<SheetNote> notes{{0, 60, 4096}};
    // Even notes are the low 36 and odd ones the higher 65, all on the second staff; eight of 512
    // fill the same 4096 as the held note above.
    for (int n = 0; n < 8; ++n) notes.push_back({n * 512.0, n % 2 ? 65 : 36, 512, 1});
    sheet::Engraving engraving = sheet::engrave(scoreOf(notes, 2));
    sheet::DisplayList list = sheet::analyze_print_order(engraving, geometry);
    ShownSheet shown(sheet::Page(std::move(engraving), std::move(list), geometry));
    const runtime::DrawList drawn = shown.draw();
    const runtime::Painting& painting = *staticPage(drawn).painting;
    EXPECT_EQ(firstOutside(painting.commands, painting.size.height), std::nullopt);
}

TEST_F(SheetBand, RedrawsTheLastPageAtTheScaleOfTheLinesWhenTheKeyboardMoves) {
    sheet::Engraving engraving = sheet::engrave(scoreOf({{0, 72, 1024}, {1024, 74, 1024}, {2048, 76, 2048}}));
    sheet::DisplayList list = sheet::analyze_print_order(engraving, geometry);
    ShownSheet shown(sheet::Page(std::move(engraving), std::move(list), geometry));
    // With a single measure, the first page is also the last one, which is the case under test.
    ASSERT_EQ(shown.sheet->page().lastMeasure(), 1);
    // Draws once at the starting height of 600, so that the loop's draws follow a page already
    // made at another scale.
    shown.draw();

    // The camera eases the keyboard down; the band grows with it.
    for (const double keyboardTop : {650.0, 700.0}) {
        shown.keyboardTop = keyboardTop;
        shown.sheet->set_sheet_sur_w_h();
        const runtime::DrawList drawn = shown.draw();
        const runtime::SurfaceCommand& page = staticPage(drawn);
        const double ratio = shown.sheet->page().ratio_stretch_sheet;
        // The painting's size times the ratio must give the size it is shown at: 1000 wide at 0.8
        // has to cover 800. Checking the height too rules out a stretch in one direction only.
        EXPECT_NEAR(page.to.width / page.painting->size.width, ratio, 1e-9);
        EXPECT_NEAR(page.to.height / page.painting->size.height, ratio, 1e-9);
    }
}

}  // namespace
}  // namespace test
