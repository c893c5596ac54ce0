// The tab of one category of the catalogue. A tap shows its songs.
#pragma once

#include "catalogue/screen/menu.h"
#include "catalogue/tabs/tab_look.h"
#include "catalogue/widgets/tap.h"
#include "runtime/objects/object.h"

namespace catalogue {

// Holds copies of the category's texts, so it does not depend on the Category it was built from.
class itemCategories : public runtime::Object {
public:
    itemCategories(Menu& menu, int tab, const Category& category);

    void step() override;
    void draw(runtime::Canvas& canvas) override;
    // Not stored, because the strip moves.
    std::optional<runtime::Rect> box() const override { return handler.strip.boxOf(myComposerId); }

private:
    runtime::Rect touchArea() const;
    void drawName(runtime::Canvas& canvas, const runtime::Rect& tab) const;

    // Must outlive the tab.
    Menu& handler;
    // Both the category code and the tab's index in the strip.
    int myComposerId;
    // When present, it also selects the layout with three lines.
    std::optional<std::string> myComposerDate;
    std::string myComposerName;
    std::optional<std::string> myComposerDescription;
    Tap tap_;
    TabHighlight highlight_;
};

}  // namespace catalogue
