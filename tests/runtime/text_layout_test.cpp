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

}  // namespace
}  // namespace runtime
