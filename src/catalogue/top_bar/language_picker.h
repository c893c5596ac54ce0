// The language button, and the list of all languages that it opens. On the first start the list is open.
#pragma once

#include <array>

#include "app/text/language.h"
#include "catalogue/screen/menu.h"
#include "catalogue/widgets/tap.h"
#include "runtime/draw/canvas.h"
#include "runtime/objects/object.h"

namespace catalogue {

/// The language button's box, which holds its globe and flag.
runtime::Rect languageSlot();

class oLanguage : public runtime::Object {
public:
    explicit oLanguage(Menu& menu) : Object("oLanguage"), handler(menu) {}

    void create() override;
    void beginStep() override;
    void endStep() override;
    void draw(runtime::Canvas& canvas) override;
    std::optional<runtime::Rect> box() const override;

private:
    void takePress(runtime::Point at);
    void applyChoice();
    void drawButton(runtime::Canvas& canvas) const;
    void drawRow(runtime::Canvas& canvas, int row);

    Menu& handler;
    Tap tap_;
    runtime::Sprite spriteFlag;
    std::optional<int> language_touched;  ///< a row
    /// Each row's flag with its corners rounded, painted when it is first shown.
    std::array<runtime::Surface, app::languageCount> surface_clip;
    runtime::Alarm applying_{*this, [this] { applyChoice(); }};
};

}  // namespace catalogue
