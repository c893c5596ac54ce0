// The three cameras of the free-practice screen. Each looks at its own corner of the room.
#pragma once

#include "keyboard/practice/range_rectangle.h"
#include "runtime/objects/object.h"
#include "runtime/stage.h"

namespace keyboard {

/// Behind everything: the instrument's case.
class cam0_Background : public runtime::Object {
public:
    cam0_Background() : Object("cam0_Background") {}

    void create() override;
    void draw(runtime::Canvas& canvas) override;
};

/// At the top: the whole keyboard in miniature.
class cam4_Stretcher_keyboard : public runtime::Object {
public:
    cam4_Stretcher_keyboard() : Object("cam4_Stretcher_keyboard") {}

    void create() override;
    void draw(runtime::Canvas& canvas) override;
};

/// In the lower four fifths: the keys that the rectangle selects.
class cam2_KeybPlayer : public runtime::Object {
public:
    explicit cam2_KeybPlayer(const oSquareEmphasizeKeyb& selection)
        : Object("cam2_KeybPlayer"), selection_(selection) {}

    void create() override { step(); }
    void step() override;

    runtime::View view() const;

private:
    const oSquareEmphasizeKeyb& selection_;
};

}  // namespace keyboard
