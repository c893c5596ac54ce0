// The tag that marks a house ad stays readable where a language's word for it is long.
#include <gtest/gtest.h>

#include "app/text/language.h"
#include "app/text/translation.h"
#include "support/game.h"

namespace ads {
namespace {

using app::Language;
using runtime::Rect;

struct Banner {
    Rect tag;
    Rect title;
};

/// The banner on the menu of a game in this language: its tag, and the title drawn after it.
Banner bannerIn(Language language) {
    const test::TempFolder data;
    data.write("achievements.ini",
               "[player1]\nlanguage_new_system=" + std::to_string(static_cast<int>(language)) +
                   "\nfirstTime=0\n[languages]\ncount_languages=25\n");
    test::Game game(data);
    game.reachMenu();
    const std::string tag = app::getTranslation("ad_label");
    const auto tagAt = [&]() -> std::ptrdiff_t {
        const auto texts = game.look().texts;
        for (size_t index = 0; index + 1 < texts.size(); ++index) {
            if (texts[index].text == tag) return static_cast<std::ptrdiff_t>(index);
        }
        return -1;
    };
    EXPECT_TRUE(game.runUntil([&] { return tagAt() >= 0; })) << tag;
    const auto texts = game.look().texts;
    const auto index = static_cast<size_t>(std::max<std::ptrdiff_t>(tagAt(), 0));
    return {texts.at(index).box, texts.at(index + 1).box};
}

TEST(AdTag, GrowsWithALongWordInsteadOfShrinkingIt) {
    const Banner english = bannerIn(Language::english);
    for (const Language language : {Language::greek, Language::dutch, Language::german}) {
        const Banner banner = bannerIn(language);
        EXPECT_NEAR(banner.tag.height, english.tag.height, 1) << static_cast<int>(language);
        EXPECT_GT(banner.tag.width, 2 * english.tag.width) << static_cast<int>(language);
        EXPECT_LE(banner.title.right(), banner.tag.x) << static_cast<int>(language);
    }
}

}  // namespace
}  // namespace ads
