// The dictionary is whole: it has every text that the game asks for, every language gives every row of
// every text, and the fonts can draw each of them as it is shown, ordered and shaped.
#include <gmock/gmock.h>

#include <fstream>
#include <set>
#include <sstream>

#include "app/global.h"
#include "app/text/language.h"
#include "app/text/translation.h"
#include "catalogue/global.h"
#include "catalogue/songs/song_lists.h"
#include "runtime/draw/typeface.h"
#include "runtime/utf8.h"
#include "sound/registry.h"
#include "support/falling_game.h"
#include "support/midi_builder.h"

namespace {

using app::Language;
using testing::IsEmpty;

std::string built(const std::string& name) {
    std::ostringstream content;
    content << std::ifstream(std::string(BUILT_ASSETS) + "/" + name, std::ios::binary).rdbuf();
    return content.str();
}

/// Holds no text of its own: the version of the Arabic shapes that players keep.
constexpr std::string_view arabicVersion = "arabic_version";
constexpr std::string_view header = "KEY";

/// Walks through every screen and panel in English, and gathers the keys asked for that the dictionary
/// lacks. Each walk starts the game anew, which also forgets what it had gathered.
class Walk {
public:
    /// The player has chosen English, so that the language list does not open by itself.
    static void chooseEnglish(const test::TempFolder& data) {
        data.write("achievements.ini",
                   "[player1]\nlanguage_new_system=1\nfirstTime=0\n[languages]\ncount_languages=25\n");
    }

    std::set<std::string> missing;

    void through(const std::function<void(test::Game&)>& steps) {
        test::TempFolder data;
        chooseEnglish(data);
        test::Game game(data);
        game.reachMenu();
        steps(game);
        game.run(30);
        gather();
    }

    void throughSong(std::string_view mode, const std::function<void(test::FallingGame&)>& steps) {
        test::TempFolder data;
        chooseEnglish(data);
        // A chord first, for the hint of how many fingers it takes.
        test::Track song;
        song.note(0, 60, 480).note(0, 64, 480).melody({67, 72}, 480, 1, 480);
        test::FallingGame game(data, mode, test::midiFile({song}));
        steps(game);
        game.run(30);
        gather();
    }

private:
    /// A screen may hand on a text that it has looked up already, such as a body of several rows.
    void gather() {
        std::set<std::string> translated;
        for (const auto& [key, rows] : app::global.locData.texts())
            translated.insert(app::getTranslation(key, rows));
        for (const std::string& key : app::global.missingKeys) {
            if (!translated.contains(key)) missing.insert(key);
        }
    }
};

void openFirstRow(test::Game& game) {
    const runtime::Rect row = game.objectBox("itemSong_ZUB");
    game.tap({row.x + 0.6 * row.width, row.y + 50});
    game.run(20);
}

TEST(CompleteTexts, TheDictionaryHasEveryTextThatTheGameAsksFor) {
    Walk walk;
    walk.through([](test::Game& game) {
        game.tapObject("oSearchSong");
        game.type("no such song");
        game.run(30);
    });
    walk.through([](test::Game& game) { game.tapObject("oLikedSongs"); });
    walk.through([](test::Game& game) { game.tapObject("oLanguage"); });
    walk.through([](test::Game& game) {
        game.tapObject("oitem_external_Category");
        game.run(30);
        game.tapText(app::getTranslation("ADD_A_SONG"));
    });
    for (const char* button : {"Piano tutorial", "Sheet music", "Tiles game"}) {
        walk.through([&](test::Game& game) {
            openFirstRow(game);
            game.tap(game.textBox(button).centre());
            game.run(30);
            for (const char* level : {"Master", "Real piano"}) {
                if (game.shows(level)) game.tapText(level);
            }
        });
    }
    for (const char* mode : {"watch", "practice", "master", "piano", "sheet-watch", "tiles"}) {
        walk.throughSong(mode, [](test::FallingGame& game) {
            game.run(60);
            if (!game.has("oStartGame_ZUB")) return;
            game.start();
            game.run(200);
            game.tapPause();
            game.openOptions();
            game.run(30);
            for (const auto& object : game.look().objects) {
                if (object.name == "oRestart" && object.box) game.tap(object.box->centre());
            }
        });
    }
    walk.throughSong("master", [](test::FallingGame& game) {
        game.start();
        EXPECT_TRUE(game.runUntil([&] { return game.has("oScore"); }, 2000));
        game.run(300);
    });
    walk.through([](test::Game& game) { game.play("free"); });
    EXPECT_THAT(walk.missing, IsEmpty());

    // What no walk need reach: every song, tab and instrument.
    const test::TempFolder data;
    Walk::chooseEnglish(data);
    test::Game game(data);
    game.reachMenu();
    for (const song::SongEntry& song : catalogue::all_listSongs_zub()) {
        EXPECT_TRUE(app::global.locData.contains(song.songName)) << song.songName;
        catalogue::composerLine(song);
    }
    for (const catalogue::Category& category : catalogue::global.structCategories.categories) {
        app::getTranslation(category.name);
    }
    for (int program = 1; program <= 128; ++program) {
        app::getTranslation(sound::getProgram_name(sound::getProgram(program)));
    }
    EXPECT_THAT(app::global.missingKeys, IsEmpty());
}

class CompleteLanguage : public testing::TestWithParam<Language> {
protected:
    void SetUp() override {
        app::global.locData = app::Dictionary(built("dictionary/local_dictionary.csv"));
        ASSERT_EQ(app::global.locData.columnCount(), app::languageCount + 1);
        const auto texts = app::global.locData.texts();
        const bool written = std::ranges::any_of(texts, [](const app::Dictionary::Text& text) {
            return text.key != header && !app::global.locData.cell(text.key, GetParam()).empty();
        });
        if (!written) GTEST_SKIP() << "this language has no texts yet";
    }

    /// Its texts, without the table's head and the number in it.
    static std::vector<app::Dictionary::Text> texts() {
        std::vector<app::Dictionary::Text> texts = app::global.locData.texts();
        std::erase_if(texts, [](const app::Dictionary::Text& text) {
            return text.key == header || text.key == arabicVersion;
        });
        return texts;
    }
};

TEST_P(CompleteLanguage, GivesEveryRowOfEveryText) {
    std::vector<std::string> empty;
    for (const auto& [key, rows] : texts()) {
        for (int row = 0; row < rows; ++row) {
            if (app::global.locData.cell(key, GetParam(), row).empty()) {
                empty.push_back(std::string(key) + " row " + std::to_string(row + 1));
            }
        }
    }
    EXPECT_THAT(empty, IsEmpty());
}

TEST_P(CompleteLanguage, HasEveryCharacterInTheFontsAsItIsShown) {
    const test::TempFolder data;
    test::Game game(data, [] {});  // the Arabic shapes are kept among the player's data
    app::global.locData = app::Dictionary(built("dictionary/local_dictionary.csv"));
    app::global.lang_index = GetParam();
    const runtime::Typeface regular(built("fonts/regular.ttf"));
    const runtime::Typeface bold(built("fonts/bold.ttf"));

    std::set<std::string> lacking;
    for (const auto& [key, rows] : texts()) {
        const std::string shown = app::getTranslation(key, rows);
        for (const char32_t character : runtime::toCodePoints(shown)) {
            if (character == U'\n') continue;
            for (const runtime::Typeface* face : {&regular, &bold}) {
                if (!face->hasGlyph(character)) {
                    std::ostringstream code;
                    code << std::string(key) << ": U+" << std::hex << std::uppercase
                         << static_cast<int>(character);
                    lacking.insert(code.str());
                }
            }
        }
    }
    EXPECT_THAT(lacking, IsEmpty());
}

std::vector<Language> everyLanguage() {
    std::vector<Language> languages;
    for (int index = 1; index <= app::languageCount; ++index)
        languages.push_back(static_cast<Language>(index));
    return languages;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, CompleteLanguage, testing::ValuesIn(everyLanguage()),
                         [](const auto& info) {
                             const std::string flag(app::languageFlag(info.param).name);
                             return flag.substr(flag.find('_') + 1);
                         });

}  // namespace
