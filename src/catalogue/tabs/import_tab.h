// The tab of the player's own songs. It stays at the left edge while the others slide beneath it. While it is
// selected, a button under it opens the import panel.
#pragma once

#include "catalogue/screen/menu.h"
#include "catalogue/tabs/tab_look.h"
#include "catalogue/widgets/tap.h"
#include "runtime/objects/object.h"

namespace catalogue {

class oitem_external_Category : public runtime::Object {
public:
    explicit oitem_external_Category(Menu& menu);

    void create() override;
    void step() override;
    void draw(runtime::Canvas& canvas) override;
    std::optional<runtime::Rect> box() const override;

private:
    runtime::Rect addButton() const;
    void drawTab(runtime::Canvas& canvas) const;
    void drawAddButton(runtime::Canvas& canvas) const;

    Menu& handler;
    std::string myComposerDate;
    std::string myComposerName;
    std::string txt_add_song;
    bool should_blink;  ///< nothing has been imported yet
    Tap tap_;
    TabHighlight highlight_;
};

}  // namespace catalogue
