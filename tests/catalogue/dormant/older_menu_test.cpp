/*
 * These tests check the older label and song lists, the older ways of starting a song, and the
 * older stop button and piano questions. The list tests call plain functions, while the others
 * start a game on a fresh folder, reach the menu and pass its Menu or a song to the older code.
 * Outcomes are read from the open screen, the app globals and the stored settings. Tests that tap
 * or read texts first leave the first start behind through settleInEnglish.
 */
#include "catalogue/dormant/older_menu.h"

#include "app/storage/progress.h"
#include "catalogue/dormant/box_scripts.h"
#include "catalogue/dormant/older_start.h"
#include "catalogue/dormant/search_stop.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/global.h"
#include "app/rooms.h"
#include "app/text/right_to_left.h"
#include "catalogue/screen/menu_screen.h"
#include "catalogue/songs/song_lists.h"
#include "song/global.h"
#include "support/game.h"

namespace catalogue {
namespace {

using app::Language;

/// Reaches the menu of a first start, picks English and waits until the first start is over.
bool settleInEnglish(test::Game& game) {
    // Returns false if the first start does not end in time, so callers assert on the result
    // before going on. The last 60 steps let the menu come to rest before anything is tapped.
    game.reachMenu();
    game.tapText("English");
    if (!game.runUntil([] { return !app::global.firstTimeAfterDownload; })) return false;
    game.run(60);
    return true;
}

TEST(OlderMenu, CategoryLabelsFallBackToEnglish) {
    test::TempFolder data;
    // The labels need the app's data but no open menu, so the game is given an empty setup and the
    // menu is not reached.
    test::Game game{data, [] {}};
    // The rows cover a translated label, a missing translation that falls back to English (French
    // "israeli" gives "Israeli"), a key unlike its label ("newExpectMore" gives "Favorites") and
    // an unknown key, which comes back unchanged. Hebrew and Arabic are expected in the form in
    // which they are drawn.
    const struct {
        Language language;
        std::string_view key;
        std::string label;
    } cases[] = {
        {Language::english, "allSongs", "All songs"},
        {Language::german, "eighties", "80er"},
        {Language::french, "israeli", "Israeli"},
        {Language::russian, "rock", "Rock"},
        {Language::russian, "newExpectMore", "Favorites"},
        {Language::hebrew, "Kids", app::reverse_string("ילדים")},
        {Language::arabic, "jazz", app::fix_arabic("جاز")},
        {Language::hebrew, "unheard-of", "unheard-of"},
    };
    const Language before = app::global.lang_index;
    for (const auto& [language, key, label] : cases) {
        app::global.lang_index = language;
        EXPECT_EQ(fitCategory(key), label) << key;
    }
    // The language is a global, so it is put back for the tests that follow in the same process.
    app::global.lang_index = before;
}

TEST(OlderMenu, TheClassicalListNamesSongsOfTheCatalogue) {
    for (const OldSongRecord& record : listSongs_classic()) {
        // BUILT_ASSETS has to be a string literal, because the compiler joins it to "/" before the
        // file name is appended.
        EXPECT_TRUE(std::filesystem::exists(BUILT_ASSETS "/" + record.fileName)) << record.fileName;
    }
    // The same text is looked up in two lists: it is found at index 2 of one and gives -1 in the
    // other, which lacks it.
    EXPECT_EQ(findIndexItem(listSongs_classic(), "באך"), 2);
    EXPECT_EQ(findIndexItem(listSongs_israel(), "באך"), -1);
    EXPECT_EQ(sc_arrayComposers().size(), 2U);
}

TEST(OlderMenu, EverySongOffersTheTilesGame) {
    // Both switches go in as 0, yet the tiles game must come out enabled while master stays off,
    // so only enableMaster is followed.
    const PlayButtons buttons = createPlayButton_ZUB({.enableMaster = 0, .enableTileGame = 0});
    EXPECT_TRUE(buttons.enableWatch && buttons.enablePractice && buttons.enableTileGame);
    EXPECT_FALSE(buttons.enableMaster);
}

TEST(OlderMenu, TheOlderStartOpensTheGameWithoutTakingTheSongForAnImport) {
    test::TempFolder data;
    test::Game game(data);
    game.reachMenu();
    // Set beforehand, so that finding it still true after the start shows that the start left it
    // alone.
    app::global.new_import_message = true;
    const Songs songs = all_listSongs_zub();
    chooseLevel_StartGame_zub(runtime::find<oMenu_Landscape>()->menu, {songs.front(), app::levelWatch});
    game.run(5);
    EXPECT_EQ(game.screen(), app::rm_GAME_LANDSCAPE);
    // playAutomatic follows from the chosen levelWatch, in which the song plays by itself.
    EXPECT_TRUE(app::global.playAutomatic && app::global.new_import_message);
    EXPECT_EQ(app::global.currentMidiFile, songs.front().fileName);
}

// Runs the bombs start once where it opens the upright game and once where the player stays in the
// menu. The lanes, the columns and the chosen song are set in both cases, even when no game opens.
TEST(OlderMenu, TheOlderBombsStartOpensTheTilesGameOnlyWithTheAdsAtHand) {
    const struct {
        test::Kind kind;
        double bombsUpright;
        std::string_view screen;
        int lanes;
    } cases[] = {
        {test::Kind::desktop, 1, app::rm_GAME_PORTRAIT, 5},
        {test::Kind::phone, 0, app::rm_MENU_LANDSCAPE, 8},
    };
    for (const auto& [kind, bombsUpright, screen, lanes] : cases) {
        // Each case has its own folder and game, so the setting written for the first cannot reach
        // the second.
        test::TempFolder data;
        test::Game game(data, kind);
        game.reachMenu();
        const Songs songs = all_listSongs_zub();
        // Written before the start, which depends on it: 1 leads to the portrait screen with 5
        // lanes, and 0 leaves 8.
        app::Settings{}.setNumber(app::playerSection, "bombTiles_Portrait", bombsUpright);
        chooseLevel_StartGame_bombs(runtime::find<oMenu_Landscape>()->menu, {songs[2], app::levelTilesEasy});
        game.run(5);
        EXPECT_EQ(game.screen(), screen);
        EXPECT_EQ(app::global.rows, lanes);
        EXPECT_EQ(app::global.columnsPortraitGame, 5);
        EXPECT_EQ(app::global.currentMidiFile, songs[2].fileName);
        // The way back to the menu sizes the bombs for four again.
        app::globals_init_before_game();
        game.run(5);
        EXPECT_EQ(app::global.columnsPortraitGame, 4);
    }
}

TEST(OlderMenu, TheStopButtonEndsTheTypingOfASearchThatFoundNothing) {
    test::TempFolder data;
    test::Game game(data);
    ASSERT_TRUE(settleInEnglish(game));
    game.tapObject("oSearchSong");
    game.type("zzzz");
    game.run(2);
    Menu& menu = runtime::find<oMenu_Landscape>()->menu;
    // Makes sure that the search really came up empty, since the stop button is tested in that
    // state.
    ASSERT_TRUE(menu.searchNotFound());
    runtime::create<oSearchStop_TODELETE>(0, menu);
    // No run follows this tap, so by the time it returns the search must be closed and the button
    // itself gone.
    game.tap({960, 60});
    EXPECT_FALSE(menu.searchIsOpen() || menu.searchNotFound() || game.has("oSearchStop_TODELETE"));
}

// Shows the question for players without a piano, then takes the other answer directly with a
// song. That second call must open the landscape game with pitch detection on and store an easy
// medal for the song.
TEST(OlderMenu, TheOldQuestionsLeadToTheRealPianoOrToTheScreensKeyboard) {
    test::TempFolder data;
    test::Game game(data);
    ASSERT_TRUE(settleInEnglish(game));

    dont_have_piano_suggest_virtual_piano();
    game.run(2);
    EXPECT_TRUE(game.shows("No piano? No problem"));

    // A copy, so that its file name can still be used after the room has changed.
    const song::SongEntry song = all_listSongs_zub().front();
    btn_not_first_watch_method(song);
    ASSERT_TRUE(game.runUntil([&] { return game.screen() == app::rm_GAME_LANDSCAPE; }, 60));
    EXPECT_TRUE(app::global.pitchDetection);
    // Read through a new Settings object, so the medal has to be in the stored settings and not
    // just in memory.
    EXPECT_EQ(app::read_item_info_achievements_ini(app::Settings{}, song.fileName).medals.easy, 1);
}

}  // namespace
}  // namespace catalogue
