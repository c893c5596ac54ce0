// The thumb at the screen's right edge that shows, during a swipe, how far down the list is.
#pragma once

#include "catalogue/screen/menu.h"
#include "runtime/objects/object.h"

namespace catalogue {

class oScroller : public runtime::Object {
public:
    explicit oScroller(const Menu& menu) : Object("oScroller"), handler(menu) {}

    void endStep() override;
    void draw(runtime::Canvas& canvas) override;

private:
    const Menu& handler;
    double alpha_ = 0;
};

}  // namespace catalogue
