// The menu as a player uses it: rows, tabs, search, favourites, imports and the pickers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/global.h"
#include "app/rooms.h"
#include "app/storage/settings.h"
#include "app/text/language.h"
#include "app/text/translation.h"
#include "catalogue/global.h"
#include "catalogue/screen/menu_screen.h"
#include "song/import/import.h"
#include "song/import/imported_list.h"
#include "support/game.h"
#include "support/midi_builder.h"

namespace test {
namespace {

using runtime::Point;

constexpr std::string_view likeKey = "isLiked";
// A point just below the tabs, where the buttons of a scrolled row can lie hidden beneath the
// header.
constexpr Point underTheTabs{960, 250};

// Throws when another screen is open, so a wrong step shows up as a failed test with a message and
// not as a null access.
catalogue::Menu& menu() {
    auto* screen = runtime::find<catalogue::oMenu_Landscape>();
    if (!screen) throw std::runtime_error("the menu is not open");
    return screen->menu;
}

// Three notes in whole-tone steps: 60 gives 60, 62 and 64. A different first note gives a
// different file, which keeps several imports distinct.
std::string tune(int firstNote) {
    return midiFile({Track().melody({firstNote, firstNote + 2, firstNote + 4}, 480)});
}

// Holds one player's folder and game, plus the steps that many tests share. Call open() before any
// other helper, since they all act on the game it creates. The waits after each step give
// animations and screen changes time to finish before the next tap.
class Menu : public testing::Test {
protected:
    /// A player's menu, in English.
    Game& open(Kind kind = Kind::phone, const TempFolder* folder = nullptr) {
        // Replaces any earlier game. Without a folder it uses the fixture's own, so a second
        // open() in one test finds what the first one stored.
        game.emplace(folder ? *folder : data, kind);
        game->reachMenu();
        // The list is open on a first start only. A reopened folder already has its language, and
        // tapping "English" there would find nothing.
        if (menu().languageListIsOpen) {
            game->tapText("English");
            game->run(30);
        }
        return *game;
    }

    /// Imports under the file name, as the file picker would.
    void import(const std::string& name, int firstNote = 60) {
        // The file is written into the player's folder first, and the import receives the path
        // that this write returns.
        if (!song::upload_new_file_dialog(name, data.write(name, tune(firstNote))))
            throw std::runtime_error("the song was refused");
    }

    // This button text is drawn in an expanded row only, so it stands for the row being open.
    bool showsAnExpandedRow() const { return game->shows("Piano tutorial"); }

    void openRowOf(std::string_view title) {
        game->tapText(title);
        game->run(20);
    }

    /// Drags the list by that distance, and lets it settle.
    void scroll(double by) {
        // A positive distance moves the finger up and brings later rows into view: 300 drags from
        // 800 to 500. The long run lets the list stop, so that positions read afterwards are
        // final.
        game->drag({900, 800}, {900, 800 - by}, 20);
        game->run(90);
    }

    void search(std::string_view text) {
        game->tapObject("oSearchSong");
        game->run(5);
        game->type(text);
        game->run(5);
    }

    void confirmSearch() {
        constexpr double tickBesideIcon = 100;
        // The tick has no object of its own to look up, so it is tapped 100 to the right of the
        // centre of the search icon.
        game->tap(game->objectBox("oSearchSong").centre() + Point{tickBesideIcon, 0});
        game->run(5);
    }

    /// From the expanded row to the watch level, and back through Back twice.
    void watchAndComeBack() {
        game->tapText("Piano tutorial");
        game->run(20);
        game->tapText("Watch");
        game->run(30);
        ASSERT_EQ(game->screen(), app::rm_GAME_LANDSCAPE);
        game->tapObject("oStartGame_ZUB");
        game->run(60);
        for (int press = 0; press < 2; ++press) {
            game->key(runtime::Key::Backspace);
            game->run(5);
        }
        game->run(30);
        ASSERT_EQ(game->screen(), app::rm_MENU_LANDSCAPE);
    }

    // Declared before the game and so destroyed after it, which keeps the folder in place while
    // the game shuts down.
    TempFolder data;
    // Optional, so that a test can end the game with reset() and open it again on the same folder,
    // as a restart would.
    std::optional<Game> game;
};

// The key for 9 takes the like off a song, but only on the desktop and outside the search. Each
// case starts with the like at 1, so 0 afterwards means that the key acted. The search case types
// "op. 9", which contains that very digit.
TEST_F(Menu, TheDevelopersKeysActOnTheDesktopAloneAndNeverOnTypedText) {
    struct Case {
        Kind kind;
        bool isSearching;
        double likeAfter;
    };
    for (const Case& c :
         {Case{Kind::phone, false, 1}, Case{Kind::desktop, true, 1}, Case{Kind::desktop, false, 0}}) {
        const TempFolder folder;
        Game& player = open(c.kind, &folder);
        const std::string song = catalogue::global.structCategories.categories.at(2).songs.at(0).fileName;
        // Stored after the menu has opened, because the song's file name comes from the loaded
        // catalogue.
        app::Settings{}.setNumber(song, likeKey, 1);
        if (c.isSearching) {
            player.tapObject("oSearchSong");
            player.run(5);
            player.type("op. 9");
        } else {
            player.key(runtime::Key::Digit9);
        }
        player.run(5);
        EXPECT_EQ(app::Settings{}.number(song, likeKey), c.likeAfter) << c.isSearching;
        // The folder belongs to this pass of the loop while the game belongs to the fixture, so
        // the game has to end before the folder goes.
        game.reset();
    }
}

TEST_F(Menu, DamagedFilesAndAMissingTabLeaveTheDefaults) {
    // Both JSON files break off in the middle. The version 9 at the start of this one must not be
    // taken over, so server_version() stays 0.
    data.write("CategoriesJson_Server.json", "{\"version\": 9, \"list_categ");
    data.write("userMidiSongs.save", "[{\"fileName\": ");
    // Category 57 does not exist and must fall back to all songs. The other two values mark the
    // first start as done, with a language chosen.
    data.write("achievements.ini", "[player1]\ncategory=57\nlanguage_new_system=1\nfirstTime=0\n");
    open();
    EXPECT_EQ(app::global.category, catalogue::categoryAllSongs);
    EXPECT_EQ(catalogue::global.server_version(), 0);
    EXPECT_TRUE(game->shows("Twinkle, Twinkle, Little Star"));

    game->tapObject("oitem_external_Category");
    game->run(10);
    EXPECT_FALSE(game->has("itemSong_ZUB") && game->shows("Local Midi File"));
    // The unreadable list of imports is kept under a new name, so the player's data is not lost
    // when a new list is saved.
    EXPECT_FALSE(data.read("userMidiSongs.save.damaged1").empty());
}

TEST_F(Menu, APlaceholderRowNeitherExpandsNorStarts) {
    open();
    // A row is expanded before the search, so the test also shows that the open state does not
    // pass to the placeholder row.
    openRowOf("Twinkle, Twinkle, Little Star");
    ASSERT_TRUE(showsAnExpandedRow());
    search("zzzz");
    ASSERT_TRUE(game->shows("No song was found."));
    game->tap({900, 450});
    game->tap({960, 700});
    game->run(20);
    EXPECT_FALSE(showsAnExpandedRow());
    EXPECT_FALSE(game->has("o_message_pick_TUTORIAL_MODE_TILES"));
}

TEST_F(Menu, TheButtonsOfARowUnderTheHeaderTakeNoTap) {
    open();
    openRowOf("Mary Had a Little Lamb");
    const double buttonsAt = game->textBox("Piano tutorial").y;
    const double listTop = menu().rows.top();
    // Moves the buttons under the header with the tap point still on them. With the text at 700
    // the drag is 700 - 250 + 40 = 490, which puts its top at 210, 40 above the tap.
    scroll(buttonsAt - underTheTabs.y + 40);
    // Without this check the test would also pass if the list stayed put and the tap simply hit
    // nothing.
    ASSERT_LT(menu().rows.top(), listTop - 300) << "the list did not move";
    game->tap(underTheTabs);
    game->run(20);
    EXPECT_FALSE(game->has("o_message_pick_TUTORIAL_MODE_TILES"));
    EXPECT_EQ(game->screen(), app::rm_MENU_LANDSCAPE);
}

TEST_F(Menu, ASearchFindsByTitleAndComposerAndItsWebSearchIsEncoded) {
    open();
    search("twinkle");
    EXPECT_TRUE(game->shows("Twinkle, Twinkle, Little Star"));
    game->tapObject("oSearchSong");  // the arrow only lowers the keyboard
    game->key(runtime::Key::Backspace);
    // "twinkle" has seven letters, and together with the press above eight are sent. The field
    // must be empty afterwards, or the next word would be added to what is left.
    for (int i = 0; i < 7; ++i) game->key(runtime::Key::Backspace);
    game->run(2);
    game->type("CHOPIN");
    game->run(5);
    // The title does not contain the typed word, so this row is found through its composer, and
    // regardless of capitals.
    EXPECT_TRUE(game->shows("Nocturne in E-flat major"));
    EXPECT_FALSE(game->shows("Twinkle"));

    // Added to the "CHOPIN" already typed. Each special character must be escaped in the address:
    // space as %20, & as %26, the quote as %22, $ as %24 and the brackets as %28 and %29.
    // ElementsAre also demands that exactly one address was opened.
    game->type(" & \"$(x)");
    game->run(2);
    game->tapText("GOOGLE SEARCH");
    EXPECT_THAT(game->look().opened,
                testing::ElementsAre(testing::EndsWith("CHOPIN%20%26%20%22%24%28x%29%20free%20midi")));
}

TEST_F(Menu, AnEmptySearchReturnsToTheTabThatWasOpen) {
    open();
    game->tapText("Kids");
    game->run(30);
    // Remembered before the search, which shows a list of its own, so that the return to this tab
    // can be checked.
    const int kids = app::global.category;
    search("");
    confirmSearch();
    EXPECT_EQ(app::global.category, kids);
    EXPECT_TRUE(game->shows("Twinkle, Twinkle, Little Star"));
}

TEST_F(Menu, AGameStartedFromATabReopensItsRowWhereItWas) {
    open();
    scroll(300);
    openRowOf("Old MacDonald Had a Farm");
    // Measured after the row has expanded, so it can be compared with the expanded row on return.
    // The comparison is exact: scroll and row must both be restored.
    const double rowAt = game->textBox("Old MacDonald Had a Farm").y;
    watchAndComeBack();
    EXPECT_DOUBLE_EQ(game->textBox("Old MacDonald Had a Farm").y, rowAt);
    EXPECT_TRUE(showsAnExpandedRow());

    game->tapText("Piano tutorial");
    game->run(20);
    // After the watch run Master starts at once here. In
    // ALockedLevelOffersAnEasierOneOfTheSameSong, where no level was played, it brings up an offer
    // instead.
    game->tapText("Master");
    game->run(30);
    EXPECT_EQ(game->screen(), app::rm_GAME_LANDSCAPE);
}

TEST_F(Menu, AGameStartedFromFavouritesOrASearchOpensNoRowOnReturn) {
    open();
    // The like is written straight into the settings before the favourites open, so the list
    // already contains the song.
    app::Settings{}.setNumber(catalogue::global.structCategories.categories.at(2).songs.at(1).fileName,
                              likeKey, 1);
    game->tapObject("oLikedSongs");
    game->run(10);
    openRowOf("Mary Had a Little Lamb");
    watchAndComeBack();
    EXPECT_FALSE(showsAnExpandedRow());

    // The search was not the way in the first time, so the same song is now started from a search
    // result, the second list that must not reopen its row.
    search("lamb");
    confirmSearch();
    openRowOf("Mary Had a Little Lamb");
    watchAndComeBack();
    EXPECT_FALSE(showsAnExpandedRow());
}

TEST_F(Menu, ALikeIsListedUnderFavouritesAfterARestart) {
    open();
    // The first like button belongs to the first row, so "Twinkle" is the song expected after the
    // restart and the unliked second song must be missing.
    game->tap(game->objectBox("oLike").centre());
    game->run(10);
    game.reset();
    open();
    game->tapObject("oLikedSongs");
    game->run(10);
    EXPECT_TRUE(game->shows("Twinkle, Twinkle, Little Star"));
    EXPECT_FALSE(game->shows("Mary Had a Little Lamb"));
}

TEST_F(Menu, ImportsListNewestFirstKeepTheirScrollAndOutliveADeletion) {
    open();
    const std::vector<std::string> names{"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot"};
    // Imported in alphabetical order, so newest first means Foxtrot on top. The first notes run
    // from 60 to 65, which makes each file different.
    for (int n = 0; n < 6; ++n) import(names[n] + ".mid", 60 + n);
    game->tapObject("oitem_external_Category");
    game->run(10);
    ASSERT_TRUE(game->shows("Foxtrot"));
    EXPECT_LT(game->textBox("Foxtrot").y, game->textBox("Echo").y);
    EXPECT_LT(game->textBox("Echo").y, game->textBox("Delta").y);

    scroll(250);
    // Read once the scrolled list is at rest. After a visit to another tab the row must be at
    // exactly this height again.
    const double rowAt = game->textBox("Charlie").y;
    game->tapText("Kids");
    game->run(20);
    game->tapObject("oitem_external_Category");
    game->run(10);
    EXPECT_DOUBLE_EQ(game->textBox("Charlie").y, rowAt);
}

TEST_F(Menu, TheEmptyImportsTabSaysHowToAddASongUntilOneIsImported) {
    open();
    game->tapObject("oitem_external_Category");
    game->run(10);
    EXPECT_TRUE(game->shows("The list is empty"));
    EXPECT_TRUE(game->shows("To play a MIDI file of your own, tap the button above."));

    import("Alpha.mid");
    // Leaves the tab and comes back, so the check looks at the list as it is built on opening and
    // does not rely on a refresh in place.
    game->tapText("Kids");
    game->run(20);
    game->tapObject("oitem_external_Category");
    game->run(10);
    EXPECT_TRUE(game->shows("Alpha"));
    EXPECT_FALSE(game->shows("The list is empty"));
}

TEST_F(Menu, DeletingAnImportLeavesTheOthersPlayable) {
    open();
    import("Alpha.mid", 60);
    import("Bravo.mid", 62);
    import("Charlie.mid", 64);
    game->tapObject("oitem_external_Category");
    game->run(10);
    // Confirms the order Charlie, Bravo, Alpha. Bravo then has a neighbour on each side, and
    // deleting it would show up any mix-up of rows in either direction.
    ASSERT_LT(game->textBox("Charlie").y, game->textBox("Bravo").y);
    ASSERT_LT(game->textBox("Bravo").y, game->textBox("Alpha").y);

    openRowOf("Bravo");
    const runtime::Rect title = game->textBox("Bravo");
    constexpr double trashBeforeTitle = 60;
    // The bin is tapped 60 to the left of the title at the same height, so a title starting at 400
    // gives a tap at 340.
    game->tap({title.x - trashBeforeTitle, title.centre().y});
    ASSERT_EQ(game->look().dialog, "Are you sure you want to delete 'Bravo' ?");
    game->answer(true);
    game->run(30);
    EXPECT_FALSE(game->shows("Bravo"));

    for (const std::string_view name : {"Alpha", "Charlie"}) {
        // Loaded again for each name, and kept in a variable because the found entry points into
        // it.
        const auto rows = song::load_existing_arrayfrom_local_file();
        const auto found = std::ranges::find(rows, name, &song::SongEntry::songName);
        ASSERT_NE(found, rows.end()) << name;
        // Started by the file name from the stored list, since an import need not be stored under
        // the name it was picked with.
        game->play("watch", found->fileName);
        game->run(5);
        EXPECT_EQ(game->screen(), app::rm_GAME_LANDSCAPE) << name;
        // Back to the menu, so that the second song starts from the same place as the first.
        app::roomChange(app::roomChangeMenu);
        game->run(10);
    }
}

TEST_F(Menu, ALockedLevelOffersAnEasierOneOfTheSameSong) {
    open();
    openRowOf("Frère Jacques");
    game->tapText("Piano tutorial");
    game->run(20);
    game->tapText("Master");
    game->run(10);
    // Accepts the offer made in place of the locked level. The game must then start with practice
    // as its level and still with the same song.
    game->tapText("Practise first");
    game->run(30);
    EXPECT_EQ(game->screen(), app::rm_GAME_LANDSCAPE);
    EXPECT_EQ(app::global.currentGameLevel, app::levelPractice);
    EXPECT_EQ(app::global.currentMidiFile,
              catalogue::global.structCategories.categories.at(2).songs.at(2).fileName);
}

TEST_F(Menu, TheLanguageListWaitsForItsNotice) {
    open();
    game->tapObject("oLanguage");
    game->run(5);
    game->tapText("Español");
    game->run(30);
    const std::string gotIt = app::getTranslation("btn_got_it_thanks");  // in the new language
    ASSERT_TRUE(game->shows(gotIt));
    // Tapped while the notice covers the list, so this choice must not count: Spanish has to
    // remain the stored language.
    game->tapText("Français");
    game->run(30);
    // The tap above may already have closed the notice, and both outcomes are accepted.
    if (game->shows(gotIt)) game->tapText(gotIt);
    game->run(30);
    EXPECT_EQ(app::Settings{}.integer(app::playerSection, "language_new_system"),
              static_cast<int>(app::Language::spanish));
}

}  // namespace
}  // namespace test
