// The button of the practice and master levels that steps the camera through three widths.
#pragma once

#include "game/scene.h"
#include "runtime/objects/object.h"

namespace game {

class oFullRange : public runtime::Object {
public:
    /// `wide_size` is the span of the game's first range, in semitones: the narrowest of the three.
    oFullRange(Scene& scene, int wide_size) : Object("oFullRange"), scene_(scene), wide_size_(wide_size) {}

    void drawGui(runtime::Canvas& canvas) override;
    std::optional<runtime::Rect> box() const override;

private:
    void zoom();

    Scene& scene_;
    int wide_size_;
    int widthLevel_ = 0;
    runtime::Alarm flash_{*this, [] {}};
};

}  // namespace game
