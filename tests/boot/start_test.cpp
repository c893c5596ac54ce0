// From the program's start, through the splash, to the menu.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/addresses.h"
#include "app/fonts.h"
#include "app/global.h"
#include "app/logical_screen.h"
#include "app/rooms.h"
#include "app/storage/progress.h"
#include "app/text/translation.h"
#include "runtime/utf8.h"
#include "support/game.h"

namespace boot {
namespace {

using test::Game;
using test::Kind;

// A key that was never written reads as -1, which keeps "absent" apart from a stored zero; the
// tests below rely on this to show that something was not saved.
double saved(std::string_view section, std::string_view key) {
    return app::Settings{}.number(section, key, -1);
}

// The counts sit on both sides of each change: after 49 frames the first picture still shows and
// the 50th frame brings the second, then after 99 frames the splash is still open and the 100th
// opens the menu.
TEST(Start, ThePhoneShowsTheSplashForAHundredFrames) {
    const test::TempFolder data;
    Game game(data);
    game.run(49);
    EXPECT_TRUE(game.shows("Quorvel"));
    EXPECT_FALSE(game.shows("Tutorials"));
    game.run();
    EXPECT_TRUE(game.shows("Tutorials"));
    game.run(49);
    EXPECT_EQ(game.screen(), app::rm_SPLASH);
    game.run();
    EXPECT_EQ(game.screen(), app::rm_MENU_LANDSCAPE);
}

// Both rounds share one folder, and the first game ends before the second begins, so the second
// start reads the counter that the first one saved and raises it from 1 to 2. No frame is run: the
// menu is open once the game is constructed.
TEST(Start, TheDesktopOpensAnUprightMenuAtOnceAndEachStartIsCounted) {
    const test::TempFolder data;
    for (const int entries : {1, 2}) {
        const Game game(data, Kind::desktop);
        EXPECT_EQ(game.screen(), app::rm_MENU_LANDSCAPE);
        EXPECT_EQ(app::logicalScreen(), (runtime::Size{1080, 1800}));
        EXPECT_EQ(saved("player1", "entry_counter"), entries);
        EXPECT_EQ(saved("languages", "count_languages"), 25);
        EXPECT_EQ(app::getUrlStore(), "https://example.org/store/apps/details?id=org.example.quorvel.piano");
    }
}

// A single frame after the restart must be enough to reach the menu, where the splash would take a
// hundred. The flag is set before the restart because the new start reads it. The counter ends at
// 2, so this restart counts as an entry like the first start.
TEST(Start, TheRestartAfterAnImportSkipsTheSplash) {
    const test::TempFolder data;
    Game game(data);
    game.reachMenu();
    app::global.new_import_expand = true;
    runtime::screens().restartProgram();
    game.run();
    EXPECT_EQ(game.screen(), app::rm_MENU_LANDSCAPE);
    EXPECT_EQ(saved("player1", "entry_counter"), 2);
}

// The language is settled during construction, so no frame is run. Values that name no language
// fall back to English: zero, a negative number, 1e99, which is far beyond an int, and text that
// is no number.
TEST(Start, TheSavedLanguageHoldsUnlessItIsNone) {
    using enum app::Language;
    for (const auto& [value, language] : {std::pair{"6", arabic},
                                          {"24", uzbek},
                                          {"25", english},
                                          {"0", english},
                                          {"-3", english},
                                          {"1e99", english},
                                          {"x", english}}) {
        const test::TempFolder data;
        data.write("achievements.ini", std::string("[player1]\nlanguage_new_system=") + value);
        const Game game(data);
        EXPECT_EQ(app::global.lang_index, language) << value;
    }
}

// Either reason is enough by itself. In the first row the count is up to date but firstTime is
// absent, so no choice was made yet; in the third a choice was made, but 24 languages were known
// then and there are 25 now.
TEST(Start, TheLanguageListOpensUntilAChoiceAndWhenLanguagesWereAdded) {
    for (const auto& [settings, opens] :
         {std::pair{"[languages]\ncount_languages=25", true},
          {"[player1]\nfirstTime=0\n[languages]\ncount_languages=25", false},
          {"[player1]\nfirstTime=0\n[languages]\ncount_languages=24", true}}) {
        const test::TempFolder data;
        data.write("achievements.ini", settings);
        const Game game(data);
        EXPECT_EQ(app::global.firstTimeAfterDownload, opens) << settings;
    }
}

/// How many open dialogs tell of a missing sound device, in any language.
int soundNotices(const Game& game) {
    // The text is looked up anew at every call, so the count follows the switch to German.
    // Answered dialogs are not in this list, which is why the count falls back to 0 after the
    // answer.
    return static_cast<int>(std::ranges::count_if(game.dialogs.unanswered, [](const auto& dialog) {
        return dialog.text == app::getTranslation("*no_sound_card");
    }));
}

// The notice has to wait its turn behind the consent form, the language list and the welcome, and
// each step checks that it has not come early. The later games use the same folder, so they know
// that the player was told.
TEST(Start, WithoutSoundThePlayerIsToldOnceAfterTheSplashAndTheFirstQuestions) {
    const test::TempFolder data;
    {
        Game game(data);
        game.loudspeaker.present = false;
        // This waits for whichever dialog comes first, and the count of 0 below shows that it is
        // not the notice. The limit of 300 leaves 200 frames after the splash.
        ASSERT_TRUE(game.runUntil([&] { return !game.dialogs.unanswered.empty(); }, 300));
        EXPECT_EQ(game.screen(), app::rm_MENU_LANDSCAPE);
        EXPECT_EQ(soundNotices(game), 0) << "the consent form is asked first";
        game.answer(false);
        game.run(30);
        // The list must be open here, or the zero below would say nothing about the notice waiting
        // for it.
        ASSERT_TRUE(app::global.firstTimeAfterDownload);
        EXPECT_EQ(soundNotices(game), 0) << "and the language";

        game.tapText("Deutsch");
        ASSERT_TRUE(game.runUntil([&] { return game.shows("Verstanden, danke"); }, 120));
        EXPECT_EQ(soundNotices(game), 0) << "nor over the welcome in the new language";
        game.tapText("Verstanden, danke");
        ASSERT_TRUE(game.runUntil([&] { return soundNotices(game) > 0; }, 120));
        EXPECT_EQ(soundNotices(game), 1);
        EXPECT_EQ(app::global.lang_index, app::Language::german);
        game.answer(true);
        game.run(60);
        EXPECT_EQ(soundNotices(game), 0);
    }
    for (const Kind kind : {Kind::phone, Kind::desktop}) {
        Game game(data, kind);
        game.loudspeaker.present = false;
        game.reachMenu();
        game.run(120);
        EXPECT_EQ(soundNotices(game), 0) << "never again";
    }
}

// The settings keep the language list closed, so nothing else delays a notice. The unwritten key
// shows that the telling is not recorded when there was nothing to tell.
TEST(Start, WithSoundNoNoticeIsGiven) {
    for (const Kind kind : {Kind::phone, Kind::desktop}) {
        const test::TempFolder data;
        data.write("achievements.ini", "[player1]\nfirstTime=0\n[languages]\ncount_languages=25");
        Game game(data, kind);
        game.reachMenu();
        game.run(120);
        EXPECT_TRUE(game.dialogs.unanswered.empty());
        EXPECT_EQ(saved("player1", "no_sound_told"), -1);
    }
}

// The start itself had already counted an entry, and the reset removes that too. The score reads
// 50 and not -1: the player gets a new balance, while the other two keys are gone.
TEST(Start, TheDevelopersResetForgetsEverythingAndCountsNoEntry) {
    const test::TempFolder data;
    data.write("achievements.ini", "[player1]\nscore=900\n[song]\nisLiked=1");
    Game game(data, Kind::desktop);
    EXPECT_EQ(app::global.playerCoins, 900);
    app::deleteAllAcheivements_zub();
    game.run();
    EXPECT_EQ(saved("player1", "score"), 50);
    EXPECT_EQ(saved("player1", "entry_counter"), -1);
    EXPECT_EQ(saved("song", "isLiked"), -1);
}

TEST(Start, EveryLanguageHasItsFlagAndTheGlyphsOfItsName) {
    const test::TempFolder data;
    const Game game(data);
    for (int index = 1; index <= app::languageCount; ++index) {
        const auto language = static_cast<app::Language>(index);
        EXPECT_GT(app::languageFlag(language).width(), 100) << index;
        // The name is taken apart into code points because one letter may span several bytes of
        // UTF-8, and the font is asked letter by letter.
        for (const char32_t character : runtime::toCodePoints(app::languageName(language))) {
            EXPECT_TRUE(app::fn_regular_120.hasGlyph(character)) << index;
        }
    }
    for (const char32_t sign : {U'½', U'¾', U'¼'}) EXPECT_TRUE(app::arialSharp.hasGlyph(sign));
}

}  // namespace
}  // namespace boot
