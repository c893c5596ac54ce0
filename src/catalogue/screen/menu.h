// The state that the menu's objects share, and the ways from one list of songs to another.
#pragma once

#include <string_view>

#include "app/storage/settings.h"
#include "catalogue/list/row_column.h"
#include "catalogue/screen/swipe.h"
#include "catalogue/songs/catalogue.h"
#include "catalogue/start/start_game.h"
#include "catalogue/tabs/tab_strip.h"

namespace catalogue {

class Menu {
public:
    Menu();

    /// Shows the saved category, where it was left.
    void open();

    void categorySwitch(int tab);
    void goto_category_import_midi();
    void toggleFavourites();

    /// Builds the rows of these songs, the first of them this far above the list's top.
    void showSongs(Songs songs, const app::Settings& settings, double scrollOffset = 0);

    void openSearch();
    void search(std::string_view typed);
    /// Closes the search bar. The results stay; without any, the list before the search comes back.
    void confirmSearch();

    void saveScrollOffset() const;
    /// The scroll offset and the strip's.
    void savePlace() const;
    /// Starts the game at once. The menu will be as it is now when the player comes back.
    void start(const GameChoice& choice) const;

    /// Nothing modal lies over the menu.
    bool takesInput() const;
    /// The same for the buttons that the search bar covers.
    bool topBarTakesInput() const { return takesInput() && !searchIsOpen_; }
    bool searchIsOpen() const { return searchIsOpen_; }
    bool searchNotFound() const;
    ListWindow listWindow() const;

    Swipe swipe;
    RowColumn rows;
    TabStrip strip;
    bool importPanelIsOpen = false;
    bool languageListIsOpen = false;
    bool languageIsChosen = false;  ///< and the menu is about to open again in it

private:
    void showSavedList(const app::Settings& settings);
    void showPlaceholder(std::string title, std::string hint);
    void changeComposer_destroyAllSongItems();
    void returnToPreviousCategory();
    void closeSearchBar();
    void announceNewImport();

    /// The tab, or the imported songs, to which the favourites and a search go back.
    int previousCategory = categoryAllSongs;
    Songs arraySong;  ///< of the list that is shown; empty under a placeholder
    bool searchIsOpen_ = false;
};

/// The songs of a tab, or the imported ones.
Songs newCategorySelection(int category);

/// Whether the list of this category is the one on the screen.
bool isShown(int category);
/// Whether that is a tab's list.
bool isTabShown();

}  // namespace catalogue
