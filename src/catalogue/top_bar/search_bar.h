// The search button, and the bar into which it opens. The list follows every keystroke.
#pragma once

#include "catalogue/screen/menu.h"
#include "catalogue/widgets/tap.h"
#include "runtime/draw/sprite.h"
#include "runtime/objects/object.h"

namespace catalogue {

/// The cross that clears a text or closes a panel.
constexpr runtime::Sprite sExit_topLeft{"sExit_topLeft", runtime::origin::centre};

class oSearchSong : public runtime::Object {
public:
    explicit oSearchSong(Menu& menu) : Object("oSearchSong"), handler(menu) {}

    void open();

    void step() override;
    void draw(runtime::Canvas& canvas) override;
    /// The magnifier, or in the open bar the arrow that calls and dismisses the keyboard.
    std::optional<runtime::Rect> box() const override;

private:
    void runOpenBar();
    void takeTap(runtime::Point at);
    void showKeyboard(bool shown);
    void drawOpenBar(runtime::Canvas& canvas) const;

    Menu& handler;
    Tap tap_;
    std::string txt;         ///< what the list shows the results of
    bool arrow_down = true;  ///< the on-screen keyboard is up
};

}  // namespace catalogue
