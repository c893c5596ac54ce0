#include "catalogue/dormant/older_menu.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/global.h"
#include "app/text/right_to_left.h"
#include "support/game.h"

namespace catalogue {
namespace {

using app::Language;

TEST(OlderMenu, CategoryLabelsFallBackToEnglish) {
    test::TempFolder data;
    test::Game game{data, [] {}};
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
    app::global.lang_index = before;
}

TEST(OlderMenu, TheClassicalListNamesSongsOfTheCatalogue) {
    for (const OldSongRecord& record : listSongs_classic()) {
        EXPECT_TRUE(std::filesystem::exists(BUILT_ASSETS "/" + record.fileName)) << record.fileName;
    }
    EXPECT_EQ(findIndexItem(listSongs_classic(), "באך"), 2);
    EXPECT_EQ(findIndexItem(listSongs_israel(), "באך"), -1);
    EXPECT_EQ(sc_arrayComposers().size(), 2U);
}

TEST(OlderMenu, EverySongOffersTheTilesGame) {
    const PlayButtons buttons = createPlayButton_ZUB({.enableMaster = 0, .enableTileGame = 0});
    EXPECT_TRUE(buttons.enableWatch && buttons.enablePractice && buttons.enableTileGame);
    EXPECT_FALSE(buttons.enableMaster);
}

}  // namespace
}  // namespace catalogue
