// A song's name, however long, is drawn whole where it fits, smaller down to a size that can be read, and
// past that cut short with an ellipsis at its end: in its row, on the game screen and on the tiles screen.
#include <gtest/gtest.h>

#include "app/fonts.h"
#include "app/global.h"
#include "app/rooms.h"
#include "app/text/characters.h"
#include "app/text/fitted_name.h"
#include "app/text/right_to_left.h"
#include "runtime/draw/draw_list.h"
#include "runtime/utf8.h"
#include "song/import/import.h"
#include "song/import/imported_list.h"
#include "support/game.h"
#include "support/midi_builder.h"

namespace app {
namespace {

/// So many characters of words in the script, with no dot, which would end the name at the import.
std::string nameOf(std::u32string_view words, std::size_t length) {
    std::u32string name;
    while (name.size() < length) name += words;
    name.resize(length);
    while (name.back() == U' ') name.back() = words.front();
    return runtime::toUtf8(name);
}

/// The drawn text that shows the name: whole, or its beginning with an ellipsis, in drawing order. Empty
/// when none does.
std::string shownOf(const std::string& name, const replay::Look& look) {
    const std::u32string typed = runtime::toCodePoints(name);
    for (const replay::Look::Text& text : look.texts) {
        if (text.text == drawingOrder(name)) return text.text;
        const std::size_t kept = runtime::toCodePoints(text.text).size();
        if (kept < 2 || kept > typed.size()) continue;
        std::u32string beginning = typed.substr(0, kept - 1);
        while (!beginning.empty() && beginning.back() == U' ') beginning.pop_back();
        if (text.text == drawingOrder(runtime::toUtf8(beginning + U'\u2026'))) return text.text;
    }
    return "";
}

double scaleOf(const std::string& text, const runtime::Frame& frame) {
    for (const runtime::DrawList* list : {&frame.gui, &frame.room}) {
        for (const runtime::Command& command : *list) {
            const auto* drawn = std::get_if<runtime::TextCommand>(&command.what);
            if (drawn && drawn->text == text) return drawn->options.scale.x;
        }
    }
    return 0;
}

struct Place {
    const char* where;
    double usualScale;
};

void expectReadable(const test::Game& game, const std::string& name, const Place& place) {
    const std::string shown = shownOf(name, game.look());
    const std::string what = std::string(place.where) + ", " +
                             std::to_string(runtime::toCodePoints(name).size()) + " characters" +
                             (hasRightToLeft(name) ? " of Hebrew" : "");
    ASSERT_FALSE(shown.empty()) << what;
    EXPECT_GE(runtime::toCodePoints(shown).size(),
              std::min<std::size_t>(20, runtime::toCodePoints(name).size()))
        << what;
    EXPECT_GE(scaleOf(shown, game.lastFrame()), 0.5 * place.usualScale) << what;
    const runtime::Rect screen = runtime::Rect::ofSize(game.look().size);
    for (const replay::Look::Text& text : game.look().texts) {
        if (text.text == shown) {
            EXPECT_TRUE(text.box.x >= 0 && text.box.right() <= screen.right()) << what;
        }
    }
}

TEST(LongNames, ShrinkToAReadableSizeAndThenLoseTheirEnds) {
    const std::u32string latin = U"Song of the long road home ";
    const std::u32string hebrew =
        U"\u05E9\u05D9\u05E8 \u05D4\u05D3\u05E8\u05DA \u05D4\u05D0\u05E8\u05D5\u05DB\u05D4 ";
    const std::string midi = test::midiFile({test::Track().melody({60, 62, 64, 65, 67}, 480)});
    for (const std::u32string_view words : {std::u32string_view(latin), std::u32string_view(hebrew)}) {
        for (const std::size_t length : {60u, 115u, 500u, 5000u}) {
            const std::string name = nameOf(words, length);
            const test::TempFolder data;
            test::Game game(data);
            game.reachMenu();
            game.tapText("English");
            game.run(30);
            ASSERT_TRUE(song::upload_new_file_dialog(name + ".mid", data.write("Tune.mid", midi)));
            game.tapObject("oitem_external_Category");
            game.run(10);
            expectReadable(game, name, {"in its row", 0.64});
            game.display.turn(true);
            game.run(5);
            expectReadable(game, name, {"in its row upright", 0.64});
            game.display.turn(false);
            game.run(5);

            game.play("watch", song::importedSongPath(0));
            game.run(2);
            expectReadable(game, name, {"on the game screen", 1});
            game.key(runtime::Key::Backspace);
            ASSERT_TRUE(game.runUntil([&] { return game.screen() == rm_MENU_LANDSCAPE; }, 200));

            game.play("tiles", song::importedSongPath(0));
            game.run(3);
            expectReadable(game, name, {"on the tiles screen", 0.9});
        }
    }
}

// A name in drawing order, as the dictionary gives it, loses its end where its reader ends it.
TEST(LongNames, InDrawingOrderLoseTheEndThatTheirReaderEndsThem) {
    const test::TempFolder data;
    test::Game game(data);
    const runtime::Font& font = app::fn_regular_120;
    const std::string latin = "Twinkle twinkle little star how I wonder what you are up above the world";
    const FittedName cutLatin = fitName(font, {latin, true}, {1, 1, 0.5 * font.width(latin)});
    EXPECT_EQ(cutLatin.scale, 1);
    EXPECT_TRUE(cutLatin.text.ends_with("\u2026"));
    EXPECT_TRUE(latin.starts_with(cutLatin.text.substr(0, cutLatin.text.size() - 3)));

    // "שיר ארוך" in drawing order: its beginning is at the right.
    const std::string hebrew = drawingOrder(nameOf(U"\u05E9\u05D9\u05E8 \u05D0\u05E8\u05D5\u05DA ", 60));
    const FittedName cutHebrew = fitName(font, {hebrew, true}, {1, 1, 0.5 * font.width(hebrew)});
    EXPECT_TRUE(cutHebrew.text.starts_with("\u2026"));
    EXPECT_TRUE(hebrew.ends_with(cutHebrew.text.substr(3)));

    // A letter keeps the points drawn on it.
    const std::u32string pointed =
        runtime::toCodePoints(nameOf(U"\u05E9\u05B8\u05C1\u05DC\u05D5\u05B9\u05DD", 300));
    for (const double width : {300.0, 301.0, 333.0, 350.0}) {
        const std::u32string cut =
            runtime::toCodePoints(fitName(font, {runtime::toUtf8(pointed)}, {1, 1, width}).text);
        const auto letters =
            std::ranges::count_if(cut, [](char32_t c) { return !isMark(c) && c != U'\u2026'; });
        std::ptrdiff_t marksWithThem = 0;
        std::ptrdiff_t seen = 0;
        for (const char32_t c : pointed) {
            if (!isMark(c) && seen++ == letters) break;
            marksWithThem += isMark(c);
        }
        EXPECT_GT(letters, 2) << width;
        EXPECT_EQ(std::ranges::count_if(cut, isMark), marksWithThem) << width;
    }
}

}  // namespace
}  // namespace app
