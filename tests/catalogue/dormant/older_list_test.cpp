#include "catalogue/dormant/older_list.h"

#include "catalogue/dormant/medal.h"

#include <gtest/gtest.h>

#include "app/global.h"
#include "app/storage/progress.h"
#include "app/text/right_to_left.h"
#include "catalogue/global.h"
#include "catalogue/screen/menu_screen.h"
#include "catalogue/screen/saved_place.h"
#include "keyboard/input_detect.h"
#include "support/game.h"
#include "support/tiles_game.h"

namespace catalogue {
namespace {

// Call this only once the menu has been reached, because the found object is dereferenced without
// a check.
Menu& theMenu() {
    return runtime::find<oMenu_Landscape>()->menu;
}

int countOf(const test::Game& game, std::string_view name) {
    int count = 0;
    for (const auto& object : game.look().objects) count += object.name == name;
    return count;
}

TEST(OlderList, BuildsLiveRowsOfItsListsWhereTheCategoryWasLeft) {
    test::TempFolder data;
    test::Game game(data);
    game.reachMenu();
    Menu& menu = theMenu();
    // Stored before the rows are built, so that building them has a position to restore: the top
    // of the rows then lies 150 above the top of the list window.
    saveScroll(app::global.category, 150);

    createItemSongsFromArray(menu, array_all_songs_details(0));
    game.run(2);
    EXPECT_EQ(menu.rows.count(), static_cast<int>(listSongs_israel().size()));
    EXPECT_DOUBLE_EQ(menu.rows.top(), menu.listWindow().top - 150);
    EXPECT_TRUE(game.shows(listSongs_israel().front().title));

    const Songs all = newCategorySelection(categoryAllSongs);
    // In a fresh folder this is the only liked song, so list 1 must hold exactly that song and
    // list 2 must stay empty.
    app::ini_write_update_like(all[3].fileName, true);
    EXPECT_EQ(array_all_songs_details(1), Songs{all[3]});
    EXPECT_TRUE(array_all_songs_details(2).empty());
}

TEST(OlderList, TheOlderBarHasSevenTabsWithFlagsOverTheListInUse) {
    test::TempFolder data;
    test::Game game(data);
    game.reachMenu();
    // Tabs are not drawn while the first start's language list is open.
    game.tapText("English");
    ASSERT_TRUE(game.runUntil([] { return !app::global.firstTimeAfterDownload; }));
    Menu& menu = theMenu();
    createCategories_old(menu);
    game.run(2);
    EXPECT_EQ(countOf(game, "itemCategories"), 7);
    EXPECT_EQ(countOf(game, "oCategoryFlag"), 7);
    // Each tab is a sixth of the 1920 width, so 320, and the tab at index 2 begins at 640. Seven
    // tabs at that width are wider than the screen.
    EXPECT_DOUBLE_EQ(menu.strip.boxOf(2).x, 2 * 1920.0 / 6);
    // The label is Hebrew although English was picked, and it is drawn with its letters reversed,
    // so the expected text is reversed in the same way.
    EXPECT_TRUE(game.shows(app::reverse_string("קלאסית")));
    EXPECT_EQ(menu.rows.count(), static_cast<int>(newCategorySelection(app::global.category).size()));
}

TEST(OlderList, NoSongOfTheFirstTabIsANewRelease) {
    test::TempFolder data;
    test::Game game(data);
    game.reachMenu();
    const Category before = global.structCategories.categories.front();
    // With every song placed in the first tab, nothing is left over for the list of recent songs,
    // which must come out with no rows.
    global.structCategories.categories.front().songs = newCategorySelection(categoryAllSongs);
    listSongs_recent(theMenu());
    game.run();
    // The catalogue is global and outlives this game, so the saved category goes back before the
    // checks.
    global.structCategories.categories.front() = before;
    EXPECT_EQ(app::global.category, 0);
    EXPECT_EQ(theMenu().rows.count(), 0);
}

TEST(OlderList, TheDestroyerEndsTheTilesGameAndTheKeyboard) {
    test::TempFolder data;
    test::TilesGame game(data, test::TilesGame::BuiltIn{"songs/kids/frere-jacques.mid"});
    runtime::create<keyboard::oInputDetect>(0, keyboard::oInputDetect::Host{});
    game.run();
    // Both objects have to exist first, otherwise their absence after the destroyer would prove
    // nothing.
    ASSERT_TRUE(game.has("oGame_Portrait") && game.has("oInputDetect"));
    newSelectionDestroyer();
    game.run();
    EXPECT_FALSE(game.has("oGame_Portrait") || game.has("oInputDetect"));
}

/// Stands for an older level button.
class Wearer : public runtime::Object {
public:
    Wearer() : Object("Wearer") {}
    std::optional<runtime::Rect> box() const override { return runtime::Rect{300, 200, 100, 200}; }
};

// Goes through the levels with one fixed progress record, then checks where a medal sits and that
// it goes when its wearer goes.
TEST(OlderList, ALevelButtonWearsTheMedalOfItsLevelAndTakesItAlong) {
    test::TempFolder data;
    Wearer* wearer = nullptr;
    test::Game game{data, [&] { wearer = &runtime::create<Wearer>(0); }};
    // Only easy and medalsHard_6 are above zero, which gives levelWatch and levelTilesHard a
    // medal. The hard count of 0 must give none.
    const app::SongProgress progress{.medals = {.easy = 1, .hard = 0}, .medalsHard_6 = 2};
    const struct {
        app::GameLevel level;
        bool wearsMedal;
    } cases[] = {{app::levelWatch, true},      {app::levelPractice, false},    {app::levelMaster, false},
                 {app::levelTilesEasy, false}, {app::levelTilesMedium, false}, {app::levelTilesHard, true}};
    for (const auto& [level, wearsMedal] : cases) {
        createMedals(*wearer, level, progress);
        game.run();
        EXPECT_EQ(game.has("oMedal"), wearsMedal) << static_cast<int>(level);
        // Clears the medal of this case, or the one from levelWatch would still be found when
        // levelPractice expects none.
        runtime::destroyAll<oMedal>();
        game.run();
    }
    createMedals(*wearer, app::levelWatch, progress);
    game.run();
    // The wearer's box starts at (300, 200), so the medal's centre lies 60 to the right of that
    // corner and 140 below it.
    EXPECT_EQ(game.objectBox("oMedal").centre(), (runtime::Point{360, 340}));
    wearer->destroy();
    game.run(2);
    EXPECT_FALSE(game.has("oMedal"));
}

}  // namespace
}  // namespace catalogue
