/*
 * Runs one row of the list: it follows the finger, decides what a tap means and draws the row.
 * Place and expansion are not kept here but read from the menu's rows, which all rows share, so
 * expanding one moves those below it. In step() a finished tap presses a button or toggles the
 * row, while a held one marks a button or asks about deletion. The answer to that question comes
 * back later through dialogAnswered().
 */
#include "catalogue/list/song_row.h"

#include "app/text/translation.h"
#include "catalogue/picker/mode_picker.h"
#include "catalogue/start/launcher.h"
#include "catalogue/widgets/layout.h"
#include "song/import/imported_list.h"

namespace catalogue {
namespace {

std::string newestImportTag() {
    return " (" + app::getTranslation(app::global.new_import_message ? "New_Midi_File!" : "Most_recent") +
           ") ";
}

}  // namespace

void itemSong_ZUB::create() {
    // The heart keeps references to this row and to the song inside it, so neither may go before
    // the heart does; cleanUp() destroys it.
    if (song_) heart_ = runtime::create<oLike>(layer::playButtons, handler, *this, *song_);
}

runtime::Rect itemSong_ZUB::area() const {
    return {0, handler.rows.topOf(myID), app::global.ww, handler.rows.heightOf(myID)};
}

bool itemSong_ZUB::isNewestImport() const {
    return myID == 0 && isShown(app::categoryImportedFiles);
}

bool itemSong_ZUB::offersDeletion() const {
    return isExpanded() && isShown(app::categoryImportedFiles) && !handler.importPanelIsOpen;
}

void itemSong_ZUB::step() {
    if (!song_ || !handler.takesInput() || launcher().isHeld()) return;
    const runtime::Finger& pointer = runtime::input().pointer();
    // What has scrolled under the header is out of reach.
    const bool outOfReach = handler.importPanelIsOpen || !handler.swipe.restsIn(touchZoneList);
    // Leaves before touched_type is worked out again, because takeTap() needs the mark that an
    // earlier step made.
    if (tap_.follow(area(), outOfReach)) return takeTap(pointer.gui);

    touched_type = tap_.isHeld() && isExpanded() ? buttonAt(area(), pointer.gui) : std::nullopt;
    // Where the two areas overlap, the heart has precedence over the trash.
    const bool onTrash = pointer.pressedIn(trashArea(area())) && !heartArea(area()).contains(pointer.gui);
    if (tap_.isHeld() && onTrash && offersDeletion()) askToDelete();
}

void itemSong_ZUB::takeTap(runtime::Point at) {
    if (heartArea(area()).contains(at)) return;
    // A button must have been marked while the finger was down, and the release must be on a
    // button too. In a collapsed row nothing is marked, so a tap there can only expand it.
    const auto button = touched_type ? buttonAt(area(), at) : std::nullopt;
    if (button) return press(*button);
    toggle();
}

void itemSong_ZUB::toggle() {
    app::global.new_import_message = false;
    if (isExpanded()) return handler.rows.collapse();
    handler.rows.sc_expand__item_zub(myID, handler.listWindow());
}

// The button goes on looking pressed for as long as the picker, or the wait for the ads, holds the menu.
void itemSong_ZUB::press(RowButton button) {
    if (button == itemButtonTiles) return launcher().start({song_->entry, app::levelTilesEasy});
    runtime::create<ModePicker>(runtime::layer::onCoverAll, *song_, button == itemButtonSheet);
}

void itemSong_ZUB::askToDelete() {
    msg_delete_item =
        runtime::dialogs().question("Are you sure you want to delete '" + song_->entry.songName + "' ?");
}

void itemSong_ZUB::dialogAnswered(const runtime::DialogAnswer& answer) {
    // Until a question has been asked msg_delete_item is empty and equals no id, so answers to
    // other dialogs are ignored.
    if (answer.id != msg_delete_item || !answer.yes) return;
    if (!song::unlistImportedSong(song_->entry.fileName)) {
        runtime::dialogs().alert(app::getTranslation("*song_not_deleted"));
        return;
    }
    handler.savePlace();
    // Another song may be first after the restart, and with the flag still set it would be tinted
    // and tagged as the new import.
    app::global.new_import_message = false;
    runtime::screens().restartScreen();
}

void itemSong_ZUB::draw(runtime::Canvas& canvas) {
    const runtime::Rect row = area();
    if (row.bottom() < 0 || row.y >= app::global.hh) return;
    // Each row draws the line at its bottom, so only the first needs one at its top.
    if (myID == 0) drawSeparator(canvas, row.y);
    drawSeparator(canvas, row.bottom());
    if (song_) return drawSong(canvas);
    drawPlaceholderTexts(canvas, row, texts_);
}

void itemSong_ZUB::drawSong(runtime::Canvas& canvas) const {
    const runtime::Rect row = area();
    if (isNewestImport() && app::global.new_import_message) drawSoftTint(canvas, row);
    drawRowTexts(canvas, row, texts_, isNewestImport() ? newestImportTag() : "");
    drawExpandArrow(canvas, row, isExpanded());
    if (isExpanded() && !handler.importPanelIsOpen) drawRowButtons(canvas, row, touched_type);
    if (offersDeletion()) drawTrash(canvas, row);
}

}  // namespace catalogue
