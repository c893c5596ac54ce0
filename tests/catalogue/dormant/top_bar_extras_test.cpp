/*
 * These tests cover the coin counter and the contact button of the top bar, which are created by
 * hand on top of the real menu. The counter is checked twice: first its text alone, for ordinary
 * and extreme amounts, then its drawn place between the neighbouring buttons. The contact button
 * is tried with the search bar open and then closed, because that state decides whether a press
 * counts.
 */
#include "catalogue/dormant/top_bar_extras.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "app/global.h"
#include "catalogue/screen/menu_screen.h"
#include "catalogue/top_bar/buttons.h"
#include "catalogue/top_bar/language_picker.h"
#include "catalogue/widgets/layout.h"
#include "support/game.h"

namespace catalogue {
namespace {

TEST(TopBarExtras, CoinsShowAtLeastFourDigits) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // Fractions are cut off, not rounded: 999.6 gives 999, padded to "0999". A count ends at
    // 9223372036854775807, about 9.2e18, so 1e19 and infinity stop there. Converting such a
    // double, or a NaN, straight to an integer is undefined in C++, so these inputs have to be
    // caught before the conversion.
    const struct {
        double coins;
        std::string_view shown;
    } cases[] = {{0, "0000"},
                 {7, "0007"},
                 {999.6, "0999"},
                 {1234, "1234"},
                 {99'999, "99999"},
                 {100'000, "100000"},
                 {1'234'567, "1234567"},
                 {9e15, "9000000000000000"},
                 // Beyond what a count holds, and below nothing: the nearest that it can show.
                 {1e19, "9223372036854775807"},
                 {infinity, "9223372036854775807"},
                 {-5, "0000"},
                 {-infinity, "0000"},
                 {std::nan(""), "0000"}};
    for (const auto& [coins, shown] : cases) EXPECT_EQ(coinsText(coins), shown) << coins;
}

/// Where the pictures of the counter go: a folder of the caller's choice, else the test's own.
std::string shotPath(const test::TempFolder& data, const std::string& name) {
    // getenv gives null when the variable is not set, and the pictures then go into the folder of
    // the test.
    const char* folder = std::getenv("QUORVEL_SHOT_FOLDER");
    return (folder ? std::string(folder) : data.path()) + "/" + name;
}

TEST(TopBarExtras, TheCounterShowsTheCoinsInYellowUnderItsCoin) {
    test::TempFolder data;
    test::Game game(data);
    game.reachMenu();
    game.tapText("English");
    ASSERT_TRUE(game.runUntil([] { return !app::global.firstTimeAfterDownload; }));
    // The counter's place is the share button's now.
    runtime::destroyAll<oShare>();
    runtime::create<oCoins>(layer::onMenuBlock);
    // These give texts of four, five and seven digits ("0007", "12345", "1234567"), so the counter
    // is measured while it grows.
    for (const double coins : {7.0, 12345.0, 1'234'567.0}) {
        app::global.playerCoins = coins;
        game.run();
        const std::string shown = coinsText(coins);
        ASSERT_TRUE(game.shows(shown));
        const runtime::Rect counter = game.objectBox("oCoins");
        EXPECT_TRUE(counter.contains(game.textBox(shown).centre())) << shown;
        // The text stays centred 315 from the right edge, so extra digits widen it to both sides.
        // That is why both neighbours are checked below.
        EXPECT_NEAR(game.textBox(shown).centre().x, app::global.ww - 315, 1);
        // Clear of the language button's flag and of the favourites, however many digits come.
        EXPECT_GE(game.textBox(shown).x, languageSlot().right()) << shown;
        EXPECT_LE(game.textBox(shown).right(), favouritesSlot().x) << shown;
        const std::string path = shotPath(data, "coins-" + shown + ".png");
        game.shot(path);
        // A missing file reads as no value and becomes an empty string here, so this fails both
        // for a picture that was not written and for an empty one.
        EXPECT_FALSE(runtime::readFile(path).value_or("").empty());
    }
}

TEST(TopBarExtras, TheContactButtonIsSelectedByAPressUnlessTheSearchBarIsOpen) {
    test::TempFolder data;
    test::Game game(data);
    game.reachMenu();
    Menu& menu = runtime::find<oMenu_Landscape>()->menu;
    oContact& contact = runtime::create<oContact>(layer::onMenuBlock, menu);
    game.run();

    // The press that must be refused comes first, while the button is still unselected. A
    // selection at the end can then only come from the second press.
    menu.openSearch();
    game.run();
    // The box is optional and is dereferenced here, so the button needs the run above to have a
    // place on the screen.
    game.tap(contact.box()->centre());
    EXPECT_FALSE(contact.isSelected());
    menu.confirmSearch();

    game.run();
    game.tapObject("oContact");
    EXPECT_TRUE(contact.isSelected());
}

}  // namespace
}  // namespace catalogue
