// The tag that marks a house ad stays readable where a language's word for it is long.
#include <gtest/gtest.h>

#include "ads/house/card_painter.h"
#include "ads/house/cards.h"
#include "ads/house/house_ads.h"
#include "app/global.h"
#include "app/text/language.h"
#include "app/text/translation.h"
#include "runtime/draw/text_layout.h"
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

/// The texts of a banner as drawn, with the ink that each leaves.
struct BannerText {
    std::string text;
    double scale;
    Rect ink;
};

std::vector<BannerText> drawnBanner(const Card& card, const Rect& box) {
    runtime::DrawList list;
    runtime::Canvas canvas(list);
    drawBanner(canvas, card, box);
    std::vector<BannerText> texts;
    for (const runtime::Command& command : list) {
        if (const auto* text = std::get_if<runtime::TextCommand>(&command.what))
            texts.push_back({text->text, text->options.scale.x, runtime::inkBox(*text)});
    }
    return texts;
}

// On the menu of a 4:3 screen the banner is narrowed to the room between the top bar's buttons. Its title
// and its line then keep their sizes together, the title the larger, and both stay readable; every card,
// in every language.
TEST(HouseBanner, KeepsItsLinesReadableAndInProportionWhenNarrowed) {
    constexpr double titleSize = 0.38;
    constexpr double lineSize = 0.29;
    constexpr double readable = 0.75;  // of a line's own size
    const test::TempFolder data;
    test::Game game(data);
    game.reachMenu();
    game.tapText("English");
    ASSERT_TRUE(game.runUntil([] { return runtime::find<oHouseAds>()->box().has_value(); }, 60));
    for (const double screen : {1920.0, 1440.0}) {
        game.display.lyingPixels = {screen, 1080};
        game.run(40);
        const Rect box = runtime::find<oHouseAds>()->box().value();
        const double width = box.width;
        for (int language = 1; language <= app::languageCount; ++language) {
            app::global.lang_index = static_cast<Language>(language);
            for (int number = 0; number < 5; ++number) {
                const Card& card = cardNumber(number);
                const std::string title = app::getTranslation(card.titleKey);
                const std::string line = app::getTranslation(card.lineKey);
                double titleScale = 0;
                double lineScale = 0;
                for (const BannerText& text : drawnBanner(card, box)) {
                    const std::string where =
                        std::to_string(language) + " " + std::to_string(width) + ": " + text.text;
                    EXPECT_TRUE(box.contains(text.ink.topLeft()) &&
                                box.contains({text.ink.right(), text.ink.bottom()}))
                        << where;
                    if (title.find(text.text) != std::string::npos)
                        titleScale = std::max(titleScale, text.scale);
                    else if (line.find(text.text) != std::string::npos)
                        lineScale = std::max(lineScale, text.scale);
                }
                const std::string where =
                    std::to_string(language) + " at " + std::to_string(width) + ": " + title + " / " + line;
                EXPECT_GE(titleScale, lineScale) << where;
                EXPECT_GE(titleScale, readable * titleSize) << where;
                EXPECT_GE(lineScale, readable * lineSize) << where;
            }
        }
    }
}

}  // namespace
}  // namespace ads
