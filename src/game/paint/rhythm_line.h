// The master level's line across the keyboard, on which the tiles are to be pressed. It counts the game
// in, and shows the points and a thumbs-up for an accurate press.
#pragma once

#include <string>

#include "game/scene.h"
#include "runtime/objects/object.h"

namespace game {

class oKeepRyhtm : public runtime::Object {
public:
    static constexpr int countdownFrames = 180;

    explicit oKeepRyhtm(Scene& scene);

    void draw(runtime::Canvas& canvas) override;
    void drawGui(runtime::Canvas& canvas) override;

private:
    void drawThumb(runtime::Canvas& canvas);
    void drawPoints(runtime::Canvas& canvas) const;
    void countDown(runtime::Canvas& canvas);

    Scene& scene_;
    std::string txt_typeOnLine_;
};

}  // namespace game
