// The restart button of the paused game, and the box in which it asks first.
#pragma once

#include "game/play_state.h"
#include "runtime/objects/object.h"

namespace game {

class oRestart : public runtime::Object {
public:
    explicit oRestart(const PlayState& state) : Object("oRestart"), state_(state) {}

    /// Last of all, as the box lies over everything.
    void drawGuiEnd(runtime::Canvas& canvas) override;
    std::optional<runtime::Rect> box() const override;

    /// The box is open.
    bool isTouched() const { return isTouched_; }

private:
    void takeAnswer();
    /// The modal lock goes with the question.
    void closeQuestion();

    const PlayState& state_;
    bool isTouched_ = false;
};

}  // namespace game
