// A developer's aid for recordings: a drawn finger that follows the pointer and fades once it is lifted.
#pragma once

#include "runtime/objects/object.h"

namespace boot {

class oFingerMouse : public runtime::Object {
public:
    oFingerMouse() : Object("oFingerMouse") {}

    void step() override;
    void drawGui(runtime::Canvas& canvas) override;

private:
    double alpha_ = 0;
};

}  // namespace boot
