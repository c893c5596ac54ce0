// The choice of the played instrument in an imported song of several.
#pragma once

#include <string>

#include "game/scene.h"
#include "runtime/objects/object.h"

namespace game {

class oChannelProgram : public runtime::Object {
public:
    explicit oChannelProgram(Scene& scene);

    void drawGui(runtime::Canvas& canvas) override;
    /// The button that opens the list.
    std::optional<runtime::Rect> box() const override { return button_; }

    /// The list is open.
    bool isTouched = false;

private:
    void drawChoice(runtime::Canvas& canvas) const;
    void runButton(runtime::Canvas& canvas);
    void runList(runtime::Canvas& canvas);
    runtime::Rect rowBox(int slot) const;
    void playPickedChannel() const;

    Scene& scene_;
    std::string instrumentLine_;
    runtime::Rect button_;
    /// The slot of the row that was picked.
    int show_touched_ = 0;
    runtime::Alarm picking_{*this, [this] { playPickedChannel(); }};
};

}  // namespace game
