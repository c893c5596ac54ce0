/*
 * Takes the menu from one list of songs to another. app::global.category says which list is shown,
 * previousCategory where the favourites and a search go back to, and arraySong and rows hold the
 * songs and their places. Lists are filled through showSongs, which destroys the old row objects
 * before it creates the new ones. What must outlast the screen goes through the settings:
 * savePlace and saveCategory write it, and open() reads it back.
 */
#include "catalogue/screen/menu.h"

#include <algorithm>
#include <utility>

#include "app/text/translation.h"
#include "catalogue/global.h"
#include "catalogue/list/song_row.h"
#include "catalogue/screen/menu_ads.h"
#include "catalogue/screen/saved_place.h"
#include "catalogue/songs/song_lists.h"
#include "catalogue/widgets/layout.h"
#include "runtime/audio/effects.h"
#include "runtime/engine.h"
#include "song/import/imported_list.h"
#include "song/selection.h"

namespace catalogue {
namespace {

using app::categoryFavorites;
using app::categoryImportedFiles;
using app::categorySearchResults;
using app::getTranslation;

constexpr double expanded_height_landscape = 300;
constexpr double expanded_height_portrait = 400;
constexpr int tabsAcrossShortSide = 4;

/// The favourites and the results of a search always open at their top.
bool placeIsKept() {
    return isTabShown() || isShown(categoryImportedFiles);
}

}  // namespace

Songs newCategorySelection(int category) {
    if (category == categoryImportedFiles) return song::load_existing_arrayfrom_local_file();
    // Tested before the lookup, so the songs stored in that tab's own entry are not used. Below,
    // at() throws for an index past the last tab, so a category from the settings has to be
    // checked first, as savedCategory does.
    if (category == categoryAllSongs) return all_listSongs_zub();
    return global.structCategories.categories.at(category).songs;
}

bool isShown(int category) {
    return app::global.category == category;
}

bool isTabShown() {
    return app::global.category < categoryFavorites;
}

// A quarter of the short side for each tab: 270 units when that side is 1080.
Menu::Menu()
    : strip(static_cast<int>(global.structCategories.categories.size()), shortSide() / tabsAcrossShortSide) {}

void Menu::open() {
    const app::Settings settings;
    app::global.category = previousCategory = savedCategory(settings, strip.count());
    showSavedList(settings);
    // Reading the flag also clears it, so the strip's offset is restored only on the first opening
    // after a game.
    if (std::exchange(app::global.backFromGame, false)) strip.moveBy(savedStripOffset(settings));

    // Needs the list that showSavedList has just filled. The name is emptied as it is read, so the
    // played song is expanded once; if it is not in this list, nothing is expanded.
    const auto played =
        std::ranges::find(arraySong, std::exchange(global.lastSong, {}), &song::SongEntry::fileName);
    if (played != arraySong.end())
        rows.sc_expand__item_zub(static_cast<int>(played - arraySong.begin()), listWindow());
    // The flag is used up even when announceNewImport finds another list shown and says nothing.
    if (std::exchange(app::global.new_import_expand, false)) announceNewImport();
}

void Menu::announceNewImport() {
    if (!isShown(categoryImportedFiles) || arraySong.empty()) return;
    runtime::dialogs().alert(getTranslation("*Midi file was imported successfully!!"));
    // Row 0 is expanded without a search, so a new import has to stand first in its list.
    rows.sc_expand__item_zub(0, listWindow());
}

void Menu::categorySwitch(int tab) {
    runtime::playEffect(runtime::Effect::mouseClick);
    // Must come before the category changes: the offset is filed under app::global.category, and
    // later it would be saved for the new tab.
    saveScrollOffset();
    closeSearchBar();
    app::global.category = previousCategory = tab;
    // Makes the controller glide the strip to the new tab over the next steps.
    app::global.categoryPlacedWell = false;
    showSavedList(app::Settings{});
    saveCategory(tab);
}

void Menu::goto_category_import_midi() {
    closeSearchBar();
    // The list is not changed here. The category is only saved, and the restarted screen finds it
    // in open().
    saveCategory(categoryImportedFiles);
    runtime::screens().restartScreen();
}

void Menu::toggleFavourites() {
    // previousCategory is left alone when the favourites open, which is how a second press finds
    // the way back.
    if (isShown(categoryFavorites)) return returnToPreviousCategory();
    app::global.category = categoryFavorites;
    const app::Settings settings;
    showSongs(listSongs_favorites(settings), settings);
    if (arraySong.empty())
        showPlaceholder(getTranslation("The list is empty"),
                        getTranslation("You have not selected a favorite song"));
}

void Menu::openSearch() {
    saveScrollOffset();
    app::global.category = categorySearchResults;
    // The list stays empty until search() is called.
    changeComposer_destroyAllSongItems();
    searchIsOpen_ = true;
    runtime::input().clearTypedText();
    runtime::display().showTextKeyboard(true);
}

void Menu::search(std::string_view typed) {
    showSongs(listSongs_search(typed), app::Settings{});
    // An empty query shows bare space, not the message that nothing was found.
    if (arraySong.empty() && !typed.empty())
        showPlaceholder(getTranslation("not_found", 2), getTranslation("try_another"));
}

void Menu::confirmSearch() {
    closeSearchBar();
    // Also true when the bar is confirmed before anything was searched for, since openSearch has
    // emptied the list.
    if (searchNotFound()) returnToPreviousCategory();
}

void Menu::closeSearchBar() {
    searchIsOpen_ = false;
    runtime::display().showTextKeyboard(false);
}

void Menu::returnToPreviousCategory() {
    // The imported songs are no tab, so the way back to them is a restart of the screen.
    if (previousCategory == categoryImportedFiles) return goto_category_import_midi();
    categorySwitch(previousCategory);
}

void Menu::showSavedList(const app::Settings& settings) {
    const int category = app::global.category;
    showSongs(newCategorySelection(category), settings, savedScroll(settings, category));
    if (category == categoryImportedFiles && arraySong.empty())
        showPlaceholder(getTranslation("The list is empty"), getTranslation("no_imports_hint"));
}

void Menu::showSongs(Songs songs, const app::Settings& settings, double scrollOffset) {
    changeComposer_destroyAllSongItems();
    arraySong = std::move(songs);
    // The reverse of saveScrollOffset: with the list's top at 300 and an offset of 120 the first
    // row starts at 180, and 300 - 180 is saved as 120 again.
    rows = {static_cast<int>(arraySong.size()), listWindow().top - scrollOffset};
    for (int row = 0; const song::SongEntry& entry : arraySong) {
        runtime::create<itemSong_ZUB>(
            layer::songItems, *this, row++, RowTexts{song::titleOf(entry), composerLine(entry)},
            ListedSong{entry, app::read_item_info_achievements_ini(settings, entry.fileName)});
    }
}

void Menu::showPlaceholder(std::string title, std::string hint) {
    // One row without a song. arraySong stays empty, so searchNotFound() still holds while the
    // message is shown.
    rows = {1, listWindow().top};
    runtime::create<itemSong_ZUB>(layer::songItems, *this, 0,
                                  RowTexts{{std::move(title), true}, std::move(hint)}, std::nullopt);
}

void Menu::changeComposer_destroyAllSongItems() {
    runtime::destroyAll<itemSong_ZUB>();
    arraySong.clear();
    rows = {};
}

void Menu::saveScrollOffset() const {
    // With no rows there is no place to save, and the offset saved earlier is kept.
    if (placeIsKept() && rows.count() > 0) saveScroll(app::global.category, listWindow().top - rows.top());
}

void Menu::savePlace() const {
    saveScrollOffset();
    if (placeIsKept()) saveStripOffset(strip.offset());
}

void Menu::start(const GameChoice& choice) const {
    savePlace();
    // open() looks this name up to expand the song's row. From the favourites or a search it is
    // not set.
    if (placeIsKept()) global.lastSong = choice.song.fileName;
    startGame(choice);
}

bool Menu::takesInput() const {
    return !app::global.exitingMode && !languageListIsOpen && !languageIsChosen;
}

bool Menu::searchNotFound() const {
    return isShown(categorySearchResults) && arraySong.empty();
}

ListWindow Menu::listWindow() const {
    return {.top = headerHeight + (isShown(categoryImportedFiles) ? addBandHeight : 0),
            .bottom = app::global.hh - bannerCoverHeight(),
            .screenBottom = app::global.hh,
            .expansion = isWide() ? expanded_height_landscape : expanded_height_portrait};
}

}  // namespace catalogue
