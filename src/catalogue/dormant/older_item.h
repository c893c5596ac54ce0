// A song item of the older portrait menu: the buttons that it offered under itself, and how it let go of
// its selection. No screen creates one any more.
#pragma once

#include "app/storage/progress.h"
#include "runtime/objects/object.h"

namespace catalogue {

/// What the older menu knew of its column of items.
struct OldMenu {
    static constexpr int noItemSelected = 1000;
    int selectedItem = noItemSelected;
};

class OldSongItem : public runtime::Object {
public:
    /// The column grew by this much under a selected item, to make room for its buttons.
    static constexpr double selectionRoom = 190;

    /// `at` is the item's place on the 1080 units of the upright screen; `row` its place in the column.
    OldSongItem(OldMenu& menu, int row, runtime::Point at, const app::SongProgress& progress)
        : Object("OldSongItem"), handler(menu), myID(row), at_(at), progress_(progress) {}

    void step() override { deselectButtonTouched(); }

    runtime::Point place() const { return at_; }
    const app::SongProgress& progress() const { return progress_; }
    void moveBy(double distance) { at_.y += distance; }

    /// The four level buttons once the song has a medal of the falling notes, else one play button.
    void createPlayButton();
    void createDifficultyButtons();
    /// Lets go of the selection when asked to: the song's sounds and its tiles game end, and the items
    /// below close up again.
    void deselectButtonTouched();

    bool isSelected = false;
    /// Asks for the deselection in the next step.
    bool deSelect = false;
    double yShift = selectionRoom;

private:
    OldMenu& handler;
    int myID;
    runtime::Point at_;
    app::SongProgress progress_;
};

}  // namespace catalogue
