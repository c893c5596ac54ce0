// Measuring and wrapping texts.
#include "runtime/draw/text_layout.h"

#include <gmock/gmock.h>

#include "runtime/utf8.h"
#include "support/game.h"

namespace runtime {
namespace {

TEST(TextLayout, WrapsAtBlanksAndKeepsALongWordWhole) {
    const test::TempFolder data;
    const test::Game game(data, [] {});
    constexpr Font font{"fonts/regular.ttf", 50};

    const TextLayout layout(font, "one two one two incomprehensibilities\n\nά",
                            {font.width("one two") + 1, 70});
    std::vector<std::string> lines;
    for (const auto& line : layout.lines) {
        lines.push_back(toUtf8(line.characters));
        EXPECT_NEAR(line.width, font.width(lines.back()), 1e-6);
    }
    EXPECT_THAT(lines, testing::ElementsAre("one two", "one two", "incomprehensibilities", "", "ά"));
    EXPECT_DOUBLE_EQ(layout.size.height, 4 * 70 + font.lineHeight());
}

TEST(TextLayout, FindsTheInkInsideTheLineBox) {
    const test::TempFolder data;
    const test::Game game(data, [] {});
    constexpr Font font{"fonts/regular.ttf", 50};
    const auto ink = [&](std::string_view text, Point at, double scale = 1) {
        return inkBox(
            {.text = std::string(text), .at = at, .pen = {.font = font}, .options = {.scale = scale}});
    };
    const double baseline = TextLayout(font, "x", {}).lineStart(0, {.font = font}).y;

    // An x sits on the baseline, well below the line's top; a g hangs below it.
    const Rect x = ink("x", {0, 0});
    EXPECT_GT(x.y, 0.2 * font.lineHeight());
    EXPECT_NEAR(x.bottom(), baseline, 1);
    EXPECT_GT(ink("g", {0, 0}).bottom(), baseline + 5);
    EXPECT_GT(ink("xx", {0, 0}).width, 1.5 * x.width);
    // Placed and scaled with the text.
    const Rect shown = ink("x", {100, 200}, 2);
    EXPECT_NEAR(shown.y, 200 + 2 * x.y, 1e-6);
    EXPECT_NEAR(shown.height, 2 * x.height, 1e-6);
    EXPECT_EQ(ink(" ", {0, 0}).height, 0);
}

// Accents typed after their letter, Hebrew points and Arabic vowels are in the fonts, and each is drawn
// on its letter: within the letter's width, above, below or inside it as the mark is meant, and a
// second mark on the same side clear of the first. A mark moves the pen on by nothing.
TEST(TextLayout, DrawsEachMarkOnItsLetter) {
    const test::TempFolder data;
    const test::Game game(data, [] {});
    for (const std::string_view file : {"fonts/regular.ttf", "fonts/bold.ttf"}) {
        const Font font{file, 100};
        for (const auto& [first, last] : {std::pair{0x05B0, 0x05C7}, {0x0300, 0x036F}, {0x064B, 0x0652}}) {
            for (int mark = first; mark <= last; ++mark)
                EXPECT_TRUE(font.hasGlyph(static_cast<char32_t>(mark))) << std::hex << mark << " in " << file;
        }

        const auto ink = [&](std::u32string_view text) {
            return inkBox({.text = toUtf8(text), .at = {0, 0}, .pen = {.font = font}});
        };
        enum class Side { above, below, inside, aboveRight };
        struct Case {
            std::u32string_view letter;
            std::u32string_view marks;
            Side side;
        };
        for (const auto& [letter, marks, side] : {
                 Case{U"e", U"\u0301", Side::above},                  // acute
                 Case{U"E", U"\u0301", Side::above},                  // over a capital, clear of it
                 Case{U"W", U"\u0303", Side::above},                  // tilde over a wide letter
                 Case{U"o", U"\u0323", Side::below},                  // dot below
                 Case{U"e", U"\u0302\u0301", Side::above},            // circumflex, and an acute over it
                 Case{U"\u05D1", U"\u05B8", Side::below},             // bet with qamats
                 Case{U"\u05D1", U"\u05BC", Side::inside},            // bet with dagesh
                 Case{U"\u05D5", U"\u05B9", Side::above},             // vav with holam
                 Case{U"\u05E9", U"\u05C1", Side::aboveRight},        // shin with its dot
                 Case{U"\u05E9", U"\u05C1\u05B4", Side::aboveRight},  // and a hiriq under it
                 Case{U"\uFECF", U"\u064E", Side::above},             // ghain with fatha
                 Case{U"\uFEE7", U"\u0650", Side::below},             // noon with kasra
             }) {
            const std::u32string marked = std::u32string(letter) + std::u32string(marks);
            const Rect plain = ink(letter);
            const Rect both = ink(marked);
            const Rect first = ink(marks.substr(0, 1));
            const std::string name = toUtf8(marked) + " in " + std::string(file);
            EXPECT_NEAR(font.width(toUtf8(marked)), font.width(toUtf8(letter)), 1e-9) << name;
            EXPECT_GE(both.x, plain.x - 2) << name;
            EXPECT_LE(both.right(), plain.right() + 2) << name;
            switch (side) {
                case Side::above:
                case Side::aboveRight: EXPECT_LE(both.y, plain.y - 0.9 * first.height) << name; break;
                case Side::below:
                    EXPECT_GE(both.bottom(), plain.bottom() + 0.9 * first.height) << name;
                    break;
                case Side::inside: EXPECT_EQ(both, plain) << name; break;
            }
            if (marks.size() == 2 && side == Side::above) {
                EXPECT_LE(both.y, plain.y - 0.9 * (first.height + ink(marks.substr(1)).height)) << name;
            }
        }
        // The dot of shin stands over its right arm.
        const Rect shin = ink(U"\u05E9");
        const Rect dotted = ink(U"\u05E9\u05C1");
        EXPECT_EQ(dotted.right(), shin.right()) << file;
    }
}

// The digits of Arabic and of Persian, with the Arabic per cent sign and separators, are in the fonts.
TEST(TextLayout, HasTheDigitsOfArabicAndPersian) {
    const test::TempFolder data;
    const test::Game game(data, [] {});
    for (const std::string_view file : {"fonts/regular.ttf", "fonts/bold.ttf"}) {
        const Font font{file, 100};
        for (const auto& [first, last] : {std::pair{0x0660, 0x066C}, {0x06F0, 0x06F9}}) {
            for (int digit = first; digit <= last; ++digit)
                EXPECT_TRUE(font.hasGlyph(static_cast<char32_t>(digit)))
                    << std::hex << digit << " in " << file;
        }
    }
}

// Marks of direction, embeddings, overrides and isolates, joiners, the byte-order mark, the soft hyphen,
// variation selectors and control characters have neither width nor ink, and are not drawn; a tab is a
// blank.
TEST(TextLayout, DrawsNothingForTheCharactersThatHaveNoInk) {
    const test::TempFolder data;
    const test::Game game(data, [] {});
    for (const std::string_view file : {"fonts/regular.ttf", "fonts/bold.ttf"}) {
        const Font font{file, 100};
        const auto ink = [&](std::u32string_view text) {
            return inkBox({.text = toUtf8(text), .at = {0, 0}, .pen = {.font = font}});
        };
        const auto drawn = [&](std::u32string_view text) {
            std::u32string characters;
            const TextLayout layout(font, toUtf8(text), {});
            for (const auto& [character, pen] : layout.placedLine(0, {.font = font})) characters += character;
            return characters;
        };
        for (const char32_t invisible :
             {U'\u200E', U'\u200F', U'\u061C', U'\u202A', U'\u202B', U'\u202C', U'\u202D',
              U'\u202E', U'\u2066', U'\u2067', U'\u2068', U'\u2069', U'\u200B', U'\u200C',
              U'\u200D', U'\u2060', U'\uFEFF', U'\u00AD', U'\uFE0F', U'\u034F', U'\u0001',
              U'\u001B', U'\u007F', U'\u0085', U'\u009F'}) {
            for (const std::u32string_view word : {U"ab", U"\u05E9\u05D9", U"\uFE91\uFE8E"}) {
                const std::u32string between = std::u32string(word.substr(0, 1)) + invisible +
                                               std::u32string(word.substr(1)) + invisible;
                const std::string name = std::to_string(invisible) + " in " + std::string(file);
                EXPECT_EQ(font.width(toUtf8(between)), font.width(toUtf8(word))) << name;
                EXPECT_EQ(ink(between), ink(word)) << name;
                EXPECT_EQ(drawn(between), word) << name;
            }
        }
        EXPECT_EQ(font.width("a\tb"), font.width("a b")) << file;
        EXPECT_EQ(ink(U"a\tb"), ink(U"a b")) << file;
    }
}

// However many marks a letter has, it is drawn with the first few, each once, and the text is laid out in
// a time that grows with its length; the letters after it take their own marks.
TEST(TextLayout, DrawsAFewMarksOnALetterAtMost) {
    const test::TempFolder data;
    const test::Game game(data, [] {});
    constexpr size_t most = TextLayout::mostMarksOnALetter;
    const auto repeated = [](std::u32string_view marks, size_t count) {
        std::u32string repeats;
        while (repeats.size() < count) repeats += marks.substr(0, count - repeats.size());
        return repeats;
    };
    for (const std::string_view file : {"fonts/regular.ttf", "fonts/bold.ttf"}) {
        const Font font{file, 100};
        const auto drawn = [&](std::u32string_view text) {
            return TextLayout(font, toUtf8(text), {}).lines.front().characters;
        };
        const auto ink = [&](std::u32string_view text) {
            return inkBox({.text = toUtf8(text), .at = {0, 0}, .pen = {.font = font}});
        };
        struct Case {
            std::u32string_view letter;
            std::u32string_view marks;  ///< more than the most, each of its own kind
            std::u32string_view after;  ///< a letter with a mark of its own
        };
        for (const auto& [letter, marks, after] :
             {Case{U"\u05E9", U"\u05B8\u05C1\u05BC\u05BD\u0591\u05A5",
                   U"\u05D9\u05B8\u05E8"},                                             // qamats first
              Case{U"\u05E9", U"\u05B4\u05B8\u05B0\u05BB\u05B6", U"\u05D9\u05B4"},     // points below
              Case{U"e", U"\u0301\u0302\u0303\u0304\u0306", U"x\u0301"},               // accents above
              Case{U"o", U"\u0323\u0324\u0325\u0326\u0330", U"x\u0323"},               // and below
              Case{U"\uFEE7", U"\u064E\u0651\u0652\u064B\u064C", U"\uFEE8\u064E"}}) {  // Arabic vowels
            const std::u32string base(letter);
            const std::u32string allowed = base + std::u32string(marks.substr(0, most));
            const std::u32string once = base + std::u32string(marks.substr(0, 1));
            for (const size_t count : {most + 1, size_t{60}, size_t{5000}}) {
                const std::string name = toUtf8(base + std::u32string(marks)) + ", " + std::to_string(count) +
                                         " in " + std::string(file);
                const std::u32string many = base + repeated(marks, count);
                EXPECT_EQ(drawn(many), allowed) << name;
                EXPECT_EQ(ink(many), ink(allowed)) << name;
                EXPECT_EQ(drawn(many + std::u32string(after)), allowed + std::u32string(after)) << name;
                // A mark again on its letter is drawn once.
                const std::u32string same = base + repeated(marks.substr(0, 1), count);
                EXPECT_EQ(drawn(same), once) << name;
                EXPECT_EQ(ink(same + std::u32string(after)), ink(once + std::u32string(after))) << name;
            }
            // Up to the most, each mark is drawn.
            EXPECT_EQ(drawn(allowed), allowed) << file;
        }
    }
}

}  // namespace
}  // namespace runtime
