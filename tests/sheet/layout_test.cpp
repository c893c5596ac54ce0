/*
 * Engraves small handmade scores, turns them into a display list, and checks its items by draw
 * type and position. The page tests go a step further: they move the engraving and the list into a
 * sheet::Page, so measures are read through the page from then on. A page is sized with
 * set_sheet_sur_w_h before its range of measures is read. Times count 1024 to a quarter, so a 4/4
 * measure lasts 4096.
 */
#include "sheet/layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "sheet/glyphs.h"
#include "sheet/page.h"
#include "sheet_fixture.h"

namespace test {
namespace {

using sheet::DrawType;
using testing::ElementsAre;

// The pointers lead into list, so it must outlive them and stay unchanged. Items keep the order of
// the list, which lets tests pick them by index.
std::vector<const sheet::DrawItem*> itemsOf(const sheet::DisplayList& list, DrawType type) {
    std::vector<const sheet::DrawItem*> items;
    for (const sheet::DrawItem& item : list.objects_to_draw) {
        if (item.draw_type == type) items.push_back(&item);
    }
    return items;
}

std::vector<SheetNote> quarters(int measures, int midi = 72) {
    std::vector<SheetNote> notes;
    for (int n = 0; n < 4 * measures; ++n) notes.push_back({n * 1024.0, midi, 1024});
    return notes;
}

TEST(Layout, PlacesTheBarLinesAndEndsWithTheFinalOne) {
    sheet::Engraving engraving = sheet::engrave(scoreOf(quarters(3)));
    const sheet::DisplayList list = sheet::analyze_print_order(engraving, {});
    const auto& rows = engraving.barlines_info;
    ASSERT_EQ(rows.size(), 5U);  // the placeholder, three measures and the final bar line
    EXPECT_EQ(rows[1].bar_x, 100);
    EXPECT_LT(rows[1].bar_x, rows[2].bar_x);
    EXPECT_LT(rows[3].bar_x, rows[4].bar_x);
    EXPECT_EQ(list.objects_to_draw[rows[4].bar_draw_index].draw_type, DrawType::draw_type_barline);
    EXPECT_GT(list.x_of_last_barline, rows[4].bar_x);
    EXPECT_THAT(itemsOf(list, DrawType::draw_type_glyph), testing::SizeIs(12));
    EXPECT_GE(list.height_shown_sheet_surface, 14 * 22);
}

TEST(Layout, CancelsOnlyTheSignsThatAKeyChangeDrops) {
    // The opening signature draws its signs too, so abs(from) is taken off to leave those of the
    // change. From 3 to 2, one natural and 3 + 2 signs are drawn, giving {1, 2}.
    const auto naturalsAndSigns = [](int from, int to) {
        sheet::Score score = scoreOf(quarters(2));
        score.key = from;
        score.keyChanges = {{4096, to}};
        sheet::Engraving engraving = sheet::engrave(score);
        const sheet::DisplayList list = sheet::analyze_print_order(engraving, {});
        int naturals = 0;
        int signs = 0;
        for (const sheet::DrawItem* sign : itemsOf(list, DrawType::draw_type_key_sign)) {
            (sign->character == sheet::uni(sheet::glyph::mc_accidental_natural) ? naturals : signs) += 1;
        }
        return std::pair{naturals, signs - std::abs(from)};
    };
    EXPECT_EQ(naturalsAndSigns(3, 2), std::pair(1, 2));
    EXPECT_EQ(naturalsAndSigns(4, 2), std::pair(2, 2));
    // Keys on opposite sides of zero share no sign, so both old signs are cancelled and one new
    // sign is added.
    EXPECT_EQ(naturalsAndSigns(2, -1), std::pair(2, 1));
    EXPECT_EQ(naturalsAndSigns(-3, 0), std::pair(3, 0));
}

TEST(Layout, BeamsAGroupAndNumbersATriplet) {
    // 341 is a third of 1024 cut to a whole number, so the first three notes fill one beat; two
    // eighths of 512 and a half note complete the 4096.
    sheet::Engraving engraving = sheet::engrave(scoreOf(
        {{0, 72, 341}, {341, 74, 341}, {683, 76, 341}, {1024, 77, 512}, {1536, 79, 512}, {2048, 81, 2048}}));
    const sheet::DisplayList list = sheet::analyze_print_order(engraving, {});
    const auto beams = itemsOf(list, DrawType::draw_type_beam);
    ASSERT_EQ(beams.size(), 2U);
    for (const sheet::DrawItem* beam : beams) EXPECT_EQ(beam->list_pairs.size(), 1U);
    EXPECT_EQ(itemsOf(list, DrawType::draw_type_tuplet).size(), 1U);
    // The beam of the eighths runs from the first stem to the last.
    const auto stems = itemsOf(list, DrawType::draw_type_line);
    ASSERT_GE(stems.size(), 5U);
    // Stems 0 to 2 belong to the triplet, so the eighths have 3 and 4. Entries 0 and 2 are the x
    // of the beam's two ends, which match the stems only once those are floored.
    EXPECT_EQ(beams[1]->list_pairs[0][0], std::floor(stems[3]->x1));
    EXPECT_EQ(beams[1]->list_pairs[0][2], std::floor(stems[4]->x1));
}

TEST(Layout, TiesANoteOverTheBarLineWithAnArcForEachPage) {
    // The second note lasts from 3072 to 5120, so the bar line at 4096 splits it into two tied
    // quarters.
    sheet::Engraving engraving = sheet::engrave(scoreOf({{0, 72, 3072}, {3072, 74, 2048}, {5120, 76, 3072}}));
    const sheet::DisplayList list = sheet::analyze_print_order(engraving, {});
    const auto ties = itemsOf(list, DrawType::draw_type_tie);
    ASSERT_EQ(ties.size(), 2U);
    EXPECT_TRUE(ties[0]->arc_is_complete);
    EXPECT_FALSE(ties[0]->bunch_is_start_of_bar);
    EXPECT_TRUE(ties[1]->bunch_is_start_of_bar);
    EXPECT_LT(ties[0]->x_y_of_lerps.front().x, ties[0]->x_y_of_lerps.back().x);
}

TEST(Page, FitsWhatTheWidthHoldsAndTurnsWithTheMusic) {
    sheet::Engraving engraving = sheet::engrave(scoreOf(quarters(20)));
    sheet::DisplayList list = sheet::analyze_print_order(engraving, {});
    sheet::Page page(std::move(engraving), std::move(list), {});
    constexpr double keyboardTop = 300;
    page.set_sheet_sur_w_h(keyboardTop);
    EXPECT_DOUBLE_EQ(page.height_shown_sheet_surface * page.ratio_stretch_sheet, keyboardTop);
    const int perPage = page.measure_to_print_last;
    // The first page starts at measure 1, so the number of its last measure is also its count of
    // measures.
    ASSERT_GE(perPage, 2);
    ASSERT_LT(perPage, 20);
    EXPECT_EQ(page.shift_x_all, 0);

    // The page turns when the music leaves its last measure, one measure a step.
    for (double position = 0; position < perPage * 4096.0 + 300; position += 200) {
        page.set_measures_range_to_print(position, keyboardTop);
    }
    // The last position tried is a multiple of 200 at least 100 past the page's end, so it lies
    // inside measure perPage + 1.
    EXPECT_EQ(page.measure_to_print_first, perPage + 1);
    EXPECT_LT(page.shift_x_all, 0);

    // A jump back finds its measure at once.
    page.set_measures_range_to_print(4096 + 10, keyboardTop);
    EXPECT_EQ(page.curr_measure, 2);
    EXPECT_EQ(page.measure_to_print_first, 2);
}

TEST(Page, ShrinksToShowAMeasureWiderThanTheScreen) {
    std::vector<SheetNote> notes;
    // 64 notes of 128 make 8192, which fills exactly one measure of 8/4.
    for (int n = 0; n < 64; ++n) notes.push_back({n * 128.0, 60 + n % 24, 128});
    sheet::Score score = scoreOf(notes);
    score.numerator = 8;
    score.denominator = 4;
    sheet::Engraving engraving = sheet::engrave(score);
    sheet::DisplayList list = sheet::analyze_print_order(engraving, {});
    sheet::Page page(std::move(engraving), std::move(list), {});
    page.set_sheet_sur_w_h(540);
    EXPECT_EQ(page.measure_to_print_last, 1);
    // Row 2 is the final bar line here, so the difference of the two bar_x is the width of the
    // only measure.
    const double wide = page.roomBeforeMusic(1, 29) + page.measure(2).bar_x - page.measure(1).bar_x;
    EXPECT_NEAR(wide, 0.99 * page.width_of_drawn_surface, 1e-6);
    EXPECT_DOUBLE_EQ(page.height_shown_sheet_surface * page.ratio_stretch_sheet, 540);
}

}  // namespace
}  // namespace test
