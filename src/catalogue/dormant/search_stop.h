// An older button that ended the typing of a search. Pressing the top of the screen did the same.
#pragma once

#include "catalogue/screen/menu.h"
#include "runtime/objects/object.h"

namespace catalogue {

class oSearchStop_TODELETE : public runtime::Object {
public:
    explicit oSearchStop_TODELETE(Menu& menu) : Object("oSearchStop_TODELETE"), handler(menu) {}

    void step() override;
    void drawGui(runtime::Canvas& canvas) override;
    std::optional<runtime::Rect> box() const override;

private:
    Menu& handler;
};

}  // namespace catalogue
