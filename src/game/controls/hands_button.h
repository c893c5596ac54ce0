// The choice between the right hand, the left and both, and the boxes that name each hand's instrument.
#pragma once

#include <string>

#include "game/play_state.h"
#include "runtime/objects/object.h"

namespace game {

class oTwoHands : public runtime::Object {
public:
    explicit oTwoHands(const PlayState& state);

    void drawGui(runtime::Canvas& canvas) override;
    std::optional<runtime::Rect> box() const override;

private:
    void drawHands(runtime::Canvas& canvas) const;
    void runInstrumentBoxes(runtime::Canvas& canvas);
    void runInstrumentBox(runtime::Canvas& canvas, const runtime::Rect& box, const std::string& text,
                          int channel);

    const PlayState& state_;
    std::string txt_Try_various_sounds_;
    /// Where the finger last went down: one that slides in from elsewhere opens no picker.
    runtime::Point pressedAt_;
    runtime::Alarm switching_;
};

}  // namespace game
