// The restart button of the paused game, and the box in which it asks first.
#pragma once

#include <functional>
#include <utility>

#include "game/play_state.h"
#include "runtime/objects/object.h"

namespace game {

class oRestart : public runtime::Object {
public:
    /// A light page may lie behind the button, on which its white outline would not be seen.
    oRestart(const PlayState& state, std::function<bool()> standsOnPage)
        : Object("oRestart"), state_(state), standsOnPage_(std::move(standsOnPage)) {}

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
    std::function<bool()> standsOnPage_;
    bool isTouched_ = false;
};

}  // namespace game
