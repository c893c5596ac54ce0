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

}  // namespace
}  // namespace runtime
