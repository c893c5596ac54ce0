// The speed bar of the paused tiles game: five steps from very slow to very fast, and the song's title
// above them.
#pragma once

#include <array>
#include <string>

#include "app/text/fitted_name.h"
#include "runtime/draw/canvas.h"

namespace portrait {

class SpeedBar {
public:
    static constexpr int levels = 5;
    /// The bar shows only while the tile to tap stands above this share of the screen.
    static constexpr double panelShare = 0.75;

    void setLabels();
    /// Draws the bar, follows a finger on it and sets the speed of its level.
    void draw(runtime::Canvas& canvas);

    /// The bar itself, without the margin in which a touch still counts.
    static runtime::Rect bar();
    /// 1 to 5 for a touch at this x.
    static int levelAt(double x);
    static double speedOf(int level);

    int speed_level_user = 2;

private:
    void follow();
    void drawPanel(runtime::Canvas& canvas) const;
    void drawSegments(runtime::Canvas& canvas) const;
    void drawLabel(runtime::Canvas& canvas) const;
    void drawHint(runtime::Canvas& canvas);

    std::array<std::string, levels> labels_;
    mutable app::FittedNameCache title_;
    bool touching_speed_bar = false;
    double show_finger_alpha = 1;
    double show_finger_shiftX = 0;
};

}  // namespace portrait
