// The laid-out song: display items with their places on one long unscrolled page, which paging shifts,
// cuts and colours.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/geometry.h"

namespace sheet {

enum class DrawType {
    draw_type_glyph = 0,
    draw_type_line = 1,
    draw_type_ledger = 2,
    draw_type_barline = 3,
    draw_type_tie = 5,
    draw_type_time_digit = 6,
    draw_type_key_sign = 7,
    draw_type_beam = 9,
    draw_type_clef = 10,
    draw_type_tuplet = 11,
};

/// The triplet number is written at half the notation's size.
constexpr double tupletSize = 0.5;

/// Never lit.
constexpr double neverLit = -100;

struct DrawItem {
    DrawType draw_type = DrawType::draw_type_glyph;
    bool isNote = false;

    std::string character;
    double x_start = 0;
    double y_start = 0;
    int midi_num = -1;
    double bunch_timeline_start = neverLit;
    double bunch_timeline_end = neverLit;
    int bunch_channel = 0;  ///< the staff
    std::string noteName;
    bool isSingleNote = false;
    bool draw_name = false;

    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double wid = 0;

    int measure_number = 0;
    double measure_number_x = 0;
    double measure_number_y = 0;

    std::vector<runtime::Point> x_y_of_lerps;  ///< 13 points
    bool arc_is_complete = false;
    bool bunch_is_start_of_bar = false;

    std::vector<std::array<double, 4>> list_pairs;  ///< beam segments

    bool isLitAt(double position) const {
        return bunch_timeline_start <= position && position < bunch_timeline_end;
    }
};

/// Where a glyph's ink reaches, down from the point at which it is drawn vertically centred.
struct Ink {
    double top = 0;
    double bottom = 0;
};

/// The measures of the staff and the widths of the glyphs, from the notation font.
struct Geometry {
    double music_font_size = 70;
    double fix_line_width = 2;
    double note_width = 35;
    double flat_width = 29;
    double head_hight = 11;
    double stave_x = 100;
    /// The advance of a glyph of the notation font.
    std::function<double(std::string_view)> width = [](std::string_view) { return 29.0; };
    /// The ink of a glyph of the notation font; without the font, that of a note head, whose centre lies
    /// three steps below the point.
    std::function<Ink(std::string_view)> ink = [](std::string_view) { return Ink{22, 44}; };

    double staff_line_distance() const { return 2 * head_hight; }
    double wid_sign() const { return 0.75 * flat_width; }
    double beam_width() const { return 0.75 * note_width; }
    double shift_stem() const;
    double shift_circle_right() const;
    double shift_circle_left() const;
    double head_hight_almost() const;
    double tie_H() const { return 1.2 * head_hight; }
    double paral_hight() const { return 1.5 * head_hight; }
    double space_before_clef() const { return 0.2 * music_font_size; }
    double clef_width() const { return 1.05 * music_font_size; }
    double space_before_key_sig() const { return 0.3 * music_font_size; }
    double pad_after_barline() const { return 1.5 * note_width; }
    static constexpr double clef_downSize = 0.8;
    /// Half the line of a bar number, which is written centred on its place.
    double bar_number_half_height = 0;
    /// The middle line of each staff.
    double staffY(int staff) const { return 450 + staff * 12 * staff_line_distance(); }
};

struct DisplayList {
    std::vector<DrawItem> objects_to_draw;
    double x_of_last_barline = 0;
    double y_top_note = 0;  ///< the shown band, once the layout is done
    double y_bottom_note = 0;
    double height_shown_sheet_surface = 0;
    /// The top of all that a page may draw, bar numbers and the opening clef with it.
    double y_top_ink = 0;
    /// GUI units at the top of the screen that the page leaves free, for the banner.
    double banner_room = 0;
};

/// Bar numbers are written at this scale of the regular font, centred on their place.
constexpr double barNumberScale = 0.4;

}  // namespace sheet
