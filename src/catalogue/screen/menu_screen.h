// The controller of the menu screen, which serves both orientations. It creates the screen's objects,
// draws the header behind them, and moves the list and the tabs with the finger.
#pragma once

#include "app/logical_screen.h"
#include "catalogue/screen/menu.h"
#include "runtime/objects/object.h"

namespace catalogue {

/// Fills the menu screen.
void setUpMenuScreen();

class oMenu_Landscape : public runtime::Object {
public:
    oMenu_Landscape() : Object("oMenu_Landscape") {}

    void create() override;
    void step() override;
    void endStep() override;
    void draw(runtime::Canvas& canvas) override;
    void drawEnd(runtime::Canvas& canvas) override;

    /// Its objects hold on to this: none of them outlives the controller.
    Menu menu;

private:
    void createSonsOf_oMenu();
    void createCategories();
    void followPointer();
    void settleList();
    void settleStrip();
    void markFling();

    runtime::Alarm listFlingMark{*this, [this] { markFling(); }};
    runtime::Alarm backInFront_{*this, [] { app::orientation_fix_on_current_state(false); }};
};

}  // namespace catalogue
