// Which measures the sheet shows, and at what scale: the page follows the play position, turns when the
// music leaves its last measure, fits as many measures as the width allows, and ends at the keyboard.
#pragma once

#include <optional>
#include <vector>

#include "sheet/display_list.h"
#include "sheet/music.h"

namespace sheet {

/// The width of the screen on which the band is shown.
constexpr double screenWidth = 1920;
/// GUI units between the banner's room and the ink of the page.
constexpr double bannerClearance = 10;

class Page {
public:
    Page(Engraving engraving, DisplayList list, Geometry geometry);

    const Engraving& engraving() const { return engraving_; }
    const DisplayList& list() const { return list_; }
    DisplayList& list() { return list_; }
    const Geometry& geometry() const { return geometry_; }
    int lastMeasure() const { return engraving_.lastMeasure(); }
    const Measure& measure(int number) const { return engraving_.barlines_info[number]; }

    /// Scales the band so that it ends at this GUI height, and starts the page again there.
    void set_sheet_sur_w_h(double bandBottom);
    /// Follows the play position; a jump seeks the measure that holds it.
    void set_measures_range_to_print(double position, double bandBottom);
    /// Starts a page at the current measure.
    void set_first_last_measures_to_print(double bandBottom);

    double timeLine_game = 0;
    int curr_measure = 1;
    int measure_to_print_first = 1;
    int measure_to_print_last = 1;
    double shift_x_all = 0;
    double shift_y_all = 0;  ///< a developer's pan of the page
    double ratio_stretch_sheet = 1;
    double width_of_drawn_surface = screenWidth;
    double height_shown_sheet_surface = 0;
    /// The static page must be drawn again.
    bool replace_content_sheet_surface = true;
    /// The play position jumped since this was last cleared.
    bool jumped = false;

    /// The room before the first measure's music: the clef, the key when the measure has none, and the
    /// time signature when the page opens the song without one.
    double roomBeforeMusic(int first, double signWidth) const;
    /// The time signature in force, when a page that opens with this measure shows it before the music:
    /// a page up to the song's first note always shows its meter.
    std::optional<music_time> timeBeforeMusic(int first) const;
    /// The room that the time signature takes before the music, and where its digits stand from there.
    double timeRoom(const music_time& time) const;
    double timeDigitsAt(const music_time& time) const;

private:
    void set_sheet_sur_w_h_only(double bandBottom);
    void keepInkBelowBanner();
    void seek(double position);

    Engraving engraving_;
    DisplayList list_;
    double layoutTop_;                     ///< the top of the band as the layout left it
    std::vector<music_time> timeInForce_;  ///< by measure
    std::vector<bool> ownTime_;            ///< the measure opens with a time signature
    int firstNoteMeasure_ = 1;
    bool started_ = false;
    Geometry geometry_;
};

}  // namespace sheet
