// The dialogs that the window draws itself.
#include "platform/dialog_card.h"

#include <gtest/gtest.h>

#include "app/text/pieces.h"
#include "support/game.h"

namespace platform {
namespace {

using namespace runtime;

TEST(DialogCard, AnAddressWiderThanTheCardIsCutInsideIt) {
    const test::TempFolder data;
    const test::Game game(data, [] {});
    const auto same = [](std::string_view text) { return std::string(text); };
    const Wording wording{{"fonts/regular.ttf", 30}, same, same};
    const std::string address = "https://example.org/store/apps/details?id=org.example.game.with.a.long.name";
    // A word with no place to break, wider than either card, forces a cut between letters.
    const std::string longWord(300, 'w');

    for (const Size window : {Size{1166, 656}, Size{400, 700}}) {
        const DrawList list =
            DialogCard({1, "Copied:\n" + address + " " + longWord, false}, wording, window).draw();
        // The card's box is the second command and its text the third; another drawing order makes
        // std::get throw.
        const Rect card = std::get<BoxCommand>(list[1].what).box;
        const auto& text = std::get<TextCommand>(list[2].what);
        for (const std::string_view line : app::split(text.text, '\n')) {
            EXPECT_LE(text.pen.font.width(line), card.width) << line;
            if (line.starts_with("https")) {
                // A line that begins the address must end just after one of these separators, so
                // the address is not cut within a name.
                EXPECT_NE(std::string_view("/?&=").find(line.back()), std::string_view::npos) << line;
            }
        }
        // Without the line breaks every character is still there, except the space before the long
        // word, where the line was broken.
        EXPECT_EQ(app::replaceAll(text.text, "\n", ""), "Copied:" + address + longWord);
    }
}

}  // namespace
}  // namespace platform
