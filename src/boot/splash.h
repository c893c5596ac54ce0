// The first screen: the title fades in, then the edition's word, and then the menu opens.
#pragma once

#include "runtime/objects/object.h"

namespace boot {

class oSplash : public runtime::Object {
public:
    oSplash() : Object("oSplash") {}

    void create() override;
    void step() override;
    void draw(runtime::Canvas& canvas) override;

private:
    void showEdition();
    void handOver();

    runtime::Alarm titleStage_{*this, [this] { showEdition(); }};
    runtime::Alarm editionStage_{*this, [this] { handOver(); }};
};

}  // namespace boot
