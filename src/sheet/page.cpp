#include "sheet/page.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "sheet/glyphs.h"

namespace sheet {

Page::Page(Engraving engraving, DisplayList list, Geometry geometry)
    : engraving_(std::move(engraving)),
      list_(std::move(list)),
      layoutTop_(list_.y_top_note),
      geometry_(std::move(geometry)) {
    height_shown_sheet_surface = list_.height_shown_sheet_surface;
    const std::size_t rows = engraving_.barlines_info.size();
    timeInForce_.assign(rows + 1, music_time{});
    ownTime_.assign(rows + 1, false);
    int current = 0;
    music_time time;
    bool music = false;  // the measure's music has begun
    double firstNote = -1;
    for (const MusicObject& object : engraving_.music_object) {
        if (const auto* line = std::get_if<music_line>(&object)) {
            current = std::clamp(line->measure_number, 0, static_cast<int>(rows));
            music = false;
        } else if (const auto* signature = std::get_if<music_time>(&object)) {
            time = *signature;
            if (!music) ownTime_[current] = true;
        } else if (const auto* column = std::get_if<BunchColumn>(&object)) {
            for (const auto& slot : column->staves) {
                if (slot.empty()) continue;
                music = true;
                if (firstNote < 0 && !slot.front().is_rest_not_note) firstNote = slot.front().timeline_start;
            }
        }
        timeInForce_[current] = time;
    }
    const int N = lastMeasure();
    while (firstNoteMeasure_ < N && firstNote >= measure(firstNoteMeasure_).bar_end) ++firstNoteMeasure_;
}

std::optional<music_time> Page::timeBeforeMusic(int first) const {
    if (first <= 1 || first > firstNoteMeasure_ || first >= static_cast<int>(ownTime_.size()) ||
        ownTime_[first])
        return std::nullopt;
    return timeInForce_[first - 1];
}

double Page::timeDigitsAt(const music_time& time) const {
    return geometry_.width(mc_num(0)) * (time.num_up > 9 || time.num_down > 9 ? 1.5 : 1);
}

double Page::timeRoom(const music_time& time) const {
    return 2 * timeDigitsAt(time) + 0.2 * geometry_.note_width;
}

// The band is scaled to the screen, so paper kept above the music in page units may come out lower than
// the banner. The band then begins higher up, by as much as keeps all the ink below the banner's room at
// the scale that results.
void Page::set_sheet_sur_w_h_only(double bandBottom) {
    const double bottom = list_.y_bottom_note;
    const double room = list_.banner_room + bannerClearance;
    double top = layoutTop_;
    const double ink = list_.y_top_ink - top;
    const double height = bottom - top;
    if (bandBottom > room && ink * bandBottom < room * height)
        top -= (room * height - ink * bandBottom) / (bandBottom - room);
    list_.y_top_note = top;
    height_shown_sheet_surface = bottom - top;
    ratio_stretch_sheet = bandBottom / height_shown_sheet_surface;
    width_of_drawn_surface = screenWidth / ratio_stretch_sheet;
}

void Page::keepInkBelowBanner() {
    const double room = (list_.banner_room + bannerClearance) / ratio_stretch_sheet;
    list_.y_top_note = std::min(list_.y_top_note, list_.y_top_ink - room);
}

void Page::set_sheet_sur_w_h(double bandBottom) {
    ratio_stretch_sheet = bandBottom / height_shown_sheet_surface;
    width_of_drawn_surface = screenWidth / ratio_stretch_sheet;
    // At the last page the scale changes, and the page stays: its notation is drawn again at the new
    // scale, or it would no longer lie under the staff lines and the lit notes.
    replace_content_sheet_surface = true;
    if (!started_ || measure_to_print_last < lastMeasure()) set_first_last_measures_to_print(bandBottom);
}

double Page::roomBeforeMusic(int first, double signWidth) const {
    const Geometry& g = geometry_;
    double room = g.stave_x + g.space_before_clef() + g.clef_width() + 0.2 * g.note_width;
    const Measure& opening = measure(first);
    if (!opening.bar_new_key) room += (std::abs(opening.bar_key) - 1) * signWidth + 0.2 * g.note_width;
    if (const auto time = timeBeforeMusic(first)) {
        room += timeRoom(*time) + (opening.bar_new_key || opening.bar_key == 0 ? 0 : signWidth);
    }
    return room;
}

void Page::set_first_last_measures_to_print(double bandBottom) {
    const int N = lastMeasure();
    if (N < 1) return;
    set_sheet_sur_w_h_only(bandBottom);
    started_ = true;
    replace_content_sheet_surface = true;
    const int f = measure_to_print_first = curr_measure;
    const int key = measure(f).bar_key;
    const double signWidth =
        geometry_.width(uni(key > 0 ? glyph::mc_accidental_sharp : glyph::mc_accidental_flat));
    const double room = roomBeforeMusic(f, signWidth);
    int last = f;
    while (last < N && room + measure(last + 2).bar_x - measure(f).bar_x < width_of_drawn_surface) ++last;
    measure_to_print_last = last;
    const double wide = room + measure(f + 1).bar_x - measure(f).bar_x;
    if (last == f && wide > 0.99 * width_of_drawn_surface) {
        // A measure wider than the page shrinks the band until it fits.
        ratio_stretch_sheet *= 0.99 * width_of_drawn_surface / wide;
        width_of_drawn_surface = screenWidth / ratio_stretch_sheet;
        height_shown_sheet_surface = bandBottom / ratio_stretch_sheet;
        // The band grows at the foot, which leaves room enough to move it up.
        keepInkBelowBanner();
    }
    shift_x_all = measure(1).bar_x - measure(f).bar_x;
}

void Page::seek(double position) {
    const int N = lastMeasure();
    while (curr_measure > 1 && position < measure(curr_measure).bar_start) --curr_measure;
    while (curr_measure < N && position > measure(curr_measure).bar_end) ++curr_measure;
}

void Page::set_measures_range_to_print(double position, double bandBottom) {
    const int N = lastMeasure();
    if (N < 1) return;
    timeLine_game = std::max(0.0, position);
    const Measure& current = measure(curr_measure);
    const double length = current.bar_end - current.bar_start;
    if (timeLine_game < current.bar_start || timeLine_game > current.bar_end + length) {
        // A scrub, a skip or a restart.
        jumped = true;
        seek(timeLine_game);
        set_first_last_measures_to_print(bandBottom);
        return;
    }
    if (timeLine_game > current.bar_end && curr_measure < N) ++curr_measure;
    if (curr_measure > measure_to_print_last && measure_to_print_last < N)
        set_first_last_measures_to_print(bandBottom);
}

}  // namespace sheet
