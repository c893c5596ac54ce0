// The panel that offers two ways to a song of one's own: import a MIDI file now, or search for one.
#pragma once

#include <array>

#include "catalogue/screen/menu.h"
#include "runtime/objects/object.h"

namespace catalogue {

/// It is there while it is closed too: a button that was pressed acts even if the panel closes meanwhile.
class ImportPanel : public runtime::Object {
public:
    explicit ImportPanel(Menu& menu);

    /// From the next frame on, so that the press that opens it is not taken as one outside it.
    void open() { opening_.set(1); }

    void step() override;
    void draw(runtime::Canvas& canvas) override;
    std::optional<runtime::Rect> box() const override;

    /// An explanation, and a button under it.
    struct Offer {
        std::string explanation;
        std::string label;
    };

private:
    void close();

    Menu& handler;
    std::array<Offer, 2> offers_;  ///< to import, to search
    runtime::Alarm opening_;
    runtime::Alarm importing_;
    runtime::Alarm searching_;
};

}  // namespace catalogue
