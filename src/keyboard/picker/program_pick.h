// The instrument picker: a grid of thirty instruments over the whole screen.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "keyboard/picker/instrument_grid.h"
#include "runtime/objects/object.h"

namespace keyboard {

class oProgramPick : public runtime::Object {
public:
    struct Host {
        /// Gets the picked General MIDI program, which is also its bank; 0 is the percussion kit.
        std::function<void(int program)> pick;
        /// Free practice opens the grid with a round button; a game opens it by setting `isTouched`.
        bool hasButton = false;
        /// When false the picker sees this frame out, and then sleeps until it is activated.
        std::function<bool()> staysAwake = [] { return true; };
        std::function<bool()> takesInput = [] { return true; };
    };

    explicit oProgramPick(Host host);

    void drawGuiEnd(runtime::Canvas& canvas) override;
    std::optional<runtime::Rect> box() const override;

    /// The grid is open.
    bool isTouched = false;

private:
    void drawButton(runtime::Canvas& canvas) const;
    void press(runtime::Point at);
    void pick(int cell);
    void close();

    Host host_;
    InstrumentGrid grid_;
    int current_ = 0;
    /// The cell just picked stays marked until the grid closes.
    std::optional<int> highlighted_;
    runtime::Sprite mySprite_;
    std::string caption_;
    runtime::Alarm closing_;
};

/// While the grid is open, the other controls of the screen ignore their input.
bool isInstrumentGridOpen();

}  // namespace keyboard
