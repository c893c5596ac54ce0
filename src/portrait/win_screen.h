// The win: a cup that spins in to the middle of the screen, applause, and confetti.
#pragma once

#include <vector>

#include "portrait/tiles_game.h"
#include "runtime/objects/object.h"

namespace portrait {

class oYouWin : public runtime::Object {
public:
    explicit oYouWin(oGame_Portrait& game) : Object("oYouWin"), handler(game) {}

    void create() override;
    void step() override;
    void drawGui(runtime::Canvas& canvas) override;

    bool stable = false;     ///< the cup has reached the middle
    bool stopFlash = false;  ///< the confetti has stopped, and a tap leads to the menu

private:
    struct oFlasher {
        runtime::Point at;
        runtime::Colour colour;
        double angle;
        double rot;        ///< degrees a frame
        double fallSpeed;  ///< units a frame
        double scale;
        bool flutters;
        bool behind;  ///< falls behind the cup
    };

    void zoom();
    void throwConfetti();
    void leave();
    void drawConfetti(runtime::Canvas& canvas, bool behind) const;

    oGame_Portrait& handler;
    runtime::Point at_{-50, 0};
    double pace = 0.2;
    double scaleX = 0, scaleY = 0, angle = 0;
    std::vector<oFlasher> confetti_;
    runtime::Alarm celebrating_{*this, [this] { endsCelebrating_.set(60); }};
    runtime::Alarm endsCelebrating_{*this, [this] { stopFlash = true; }};
};

}  // namespace portrait
