// One row of the list. A tap expands it into the buttons that start its song.
#pragma once

#include <optional>

#include "catalogue/list/heart.h"
#include "catalogue/list/row_buttons.h"
#include "catalogue/list/row_face.h"

namespace catalogue {

class itemSong_ZUB : public runtime::Object {
public:
    /// Without a song it is a placeholder, which says why the list is empty and takes no tap.
    itemSong_ZUB(Menu& menu, int row, RowTexts texts, std::optional<ListedSong> song)
        : Object("itemSong_ZUB"),
          handler(menu),
          myID(row),
          texts_(std::move(texts)),
          song_(std::move(song)) {}

    void create() override;
    void cleanUp() override { heart_.destroy(); }
    void step() override;
    void draw(runtime::Canvas& canvas) override;
    void dialogAnswered(const runtime::DialogAnswer& answer) override;
    std::optional<runtime::Rect> box() const override { return area(); }

private:
    runtime::Rect area() const;
    bool isExpanded() const { return handler.rows.isExpanded(myID); }
    bool isNewestImport() const;
    bool offersDeletion() const;

    void takeTap(runtime::Point at);
    void toggle();
    void press(RowButton button);
    void askToDelete();
    void drawSong(runtime::Canvas& canvas) const;

    Menu& handler;
    int myID;
    RowTexts texts_;
    std::optional<ListedSong> song_;
    runtime::Handle<oLike> heart_;
    Tap tap_;
    std::optional<RowButton> touched_type;
    std::optional<int> msg_delete_item;
};

}  // namespace catalogue
