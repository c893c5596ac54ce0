// Moves the whole song into another key: a button that names the key, and a list of twelve shifts.
#pragma once

#include <string>

#include "game/scene.h"
#include "runtime/objects/object.h"

namespace game {

class oTransposeScale : public runtime::Object {
public:
    explicit oTransposeScale(Scene& scene);

    void drawGui(runtime::Canvas& canvas) override;
    /// The button that opens the list.
    std::optional<runtime::Rect> box() const override;

    /// The list is open.
    bool isTouched() const { return isTouched_; }
    runtime::Rect listBox() const;
    /// The game goes on. A pick that is still being shown takes effect now, so that sound and tiles agree.
    void putAway();

private:
    runtime::Rect rowBox(int shift) const;
    void runButton(runtime::Canvas& canvas);
    void runList(runtime::Canvas& canvas);
    void pick(int shift);
    void close();
    void apply();

    Scene& scene_;
    std::string txtTranspose_;
    double topLeftX_;
    bool isTouched_ = false;
    /// The shift that the tiles have. The song's own takes a pick at once.
    int appliedShift_ = 0;
    runtime::Alarm picking_{*this, [this] { apply(); }};
};

}  // namespace game
