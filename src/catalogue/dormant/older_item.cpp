/*
 * Chooses the buttons under a song item from its medals, and undoes a selection in one pass: the
 * sounds fade, the rows below move back up, and the game inside the menu ends with its view
 * hidden.
 */
#include "catalogue/dormant/older_item.h"

#include "catalogue/dormant/level_buttons.h"
#include "catalogue/dormant/older_list.h"
#include "catalogue/widgets/layout.h"
#include "runtime/engine.h"
#include "sound/voice_map.h"

namespace catalogue {
namespace {

/// Quick, but without a click.
constexpr double noteFadeMs = 300;
/// The view of the tiles game that the older menu played inside itself.
constexpr std::size_t tilesGameView = 1;

void fadeAllNotes() {
    sound::fade_all_sounds_of_handler(noteFadeMs);
}

}  // namespace

void OldSongItem::createPlayButton() {
    // These are the medals copied when the item was made, so one won later does not change the
    // choice here.
    const app::Medals& medals = progress_.medals;
    if (medals.easy >= 1 || medals.medium >= 1 || medals.hard >= 1) return createDifficultyButtons();
    runtime::create<oChoose_portrait>(layer::playButtons, *this);
}

void OldSongItem::createDifficultyButtons() {
    for (const DifficultyLevel& level : difficultyLevels) {
        runtime::create<oDifficultyButton>(layer::playButtons, *this, level);
    }
}

void OldSongItem::deselectButtonTouched() {
    if (!deSelect) return;
    deSelect = false;
    isSelected = false;
    fadeAllNotes();
    for (runtime::Object* object : runtime::world().ofType(typeid(OldSongItem))) {
        auto& item = static_cast<OldSongItem&>(*object);
        if (!item.isDestroyed() && item.myID > handler.selectedItem) item.moveBy(-yShift);
    }
    // Reset only after the loop, which compares each row with it: at 1000, rows 1 to 1000 would
    // stay where they are.
    handler.selectedItem = OldMenu::noItemSelected;
    newSelectionDestroyer();
    runtime::stage().views.at(tilesGameView).visible = false;
}

}  // namespace catalogue
