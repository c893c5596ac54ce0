// The player's speed setting: a slider among the options, and two buttons while the game runs.
#pragma once

#include <string>

#include "game/play_state.h"
#include "runtime/draw/canvas.h"

namespace game {

/// The player's setting with which every game screen starts.
inline constexpr double startSpeed = 0.8;
/// The slowest that the slider sets; below it a song all but stands.
inline constexpr double slowestSpeed = 0.15;

/// The percentage shows the speed at which the song moves: the player's setting times the factor that a
/// slower try leaves. The track's ends stand for 15 % and 150 % of the song's speed times the slider's
/// factor, so that the handle stands where the percentage beside it lies between them.
class SpeedBar {
public:
    /// Every game starts at the same easy setting, which a slower retry's factor brings down.
    SpeedBar();

    void speed_bar_event_draw_gui(runtime::Canvas& canvas, const PlayState& state);
    /// Moves the handle by this much of the track's 150 points, within its ends: the desktop's arrow keys.
    void step(double change);

private:
    void runSlider(runtime::Canvas& canvas);
    void drawSlider(runtime::Canvas& canvas) const;
    void runButtons(runtime::Canvas& canvas, double xShift);
    void runButton(runtime::Canvas& canvas, const runtime::Rect& area, int direction);
    void setRatio(double ratio);

    std::string txt_;
    std::string percentageTxt_;
    /// The handle's place on the track.
    double ratio_ = 0;
    bool isPressed_ = false;
    /// The button that was last tapped, -1 or 1, and the frames for which it still shows that.
    int tapped_ = 0;
    int alarm_effect_ = 0;
};

}  // namespace game
