// Every language's texts fit the screens that show them: where the English screen has room for a text,
// the translation is not cut off by the screen's edge, does not leave its message box, and runs into no
// other text. The menu, the empty imports, the pickers, the import panel, the message boxes and the
// interstitial are seen in both orientations, on a phone of 16:9 and on stubbier ones; the game keeps to
// landscape, and to 16:9.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <functional>

#include "ads/ads.h"
#include "app/global.h"
#include "app/message_box.h"
#include "app/text/language.h"
#include "app/text/translation.h"
#include "runtime/utf8.h"
#include "support/falling_game.h"
#include "support/midi_builder.h"

namespace {

using app::Language;
using replay::Look;
using runtime::Rect;

/// How far boxes may touch before it shows: outlines and rounding.
constexpr double slack = 2;

/// A phone of 16:9 lying, and of 16:10, 3:2 and 4:3.
constexpr runtime::Size usualPhone{1920, 1080};
constexpr std::array otherPhones{runtime::Size{1728, 1080}, runtime::Size{1620, 1080},
                                 runtime::Size{1440, 1080}};

/// One screen as a player sees it. Its own texts are those from `ownFrom` on; those before lie behind
/// a panel or a dimmed layer.
struct Shown {
    std::string name;
    Look look;
    size_t ownFrom = 0;
};

std::string settingsOf(Language language) {
    return "[player1]\nlanguage_new_system=" + std::to_string(static_cast<int>(language)) +
           "\nfirstTime=0\n[languages]\ncount_languages=25\n";
}

bool overlap(const Rect& a, const Rect& b) {
    return std::min(a.right(), b.right()) - std::max(a.x, b.x) > slack &&
           std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y) > slack;
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.right() <= outer.right() + slack && inner.bottom() <= outer.bottom() + slack;
}

/// The last text that repeats the first one: a panel shows the song's title again at its top.
size_t lastRepeatOfFirst(const Look& look) {
    for (size_t index = look.texts.size(); index-- > 1;) {
        if (look.texts[index].text == look.texts.front().text) return index;
    }
    return 0;
}

std::string withoutBlanks(std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text;
}

/// The same characters, whatever the order: right-to-left lines are broken and laid out anew.
std::u32string lettersOf(const std::string& text) {
    std::u32string letters = runtime::toCodePoints(withoutBlanks(text));
    std::ranges::sort(letters);
    return letters;
}

/// Where a label shows, however its lines were broken.
runtime::Point placeOf(const Look& look, const std::string& label) {
    for (const Look::Text& text : look.texts) {
        if (lettersOf(text.text) == lettersOf(label)) return text.box.centre();
    }
    throw std::runtime_error("no label shows: " + label);
}

/// The last text drawn with these letters, however its lines were broken.
size_t lastDrawn(const Look& look, const std::string& label) {
    const std::u32string letters = lettersOf(label);
    for (size_t index = look.texts.size(); index-- > 0;) {
        if (lettersOf(look.texts[index].text) == letters) return index;
    }
    throw std::runtime_error("no text shows: " + label);
}

/// A box's own texts are its title, its body and its buttons; the banner ad may lie above them.
size_t titleOf(const Look& look, const app::Message& message) {
    return lastDrawn(look, app::getTranslation(message.titleKey));
}

struct MessageCase {
    std::string name;
    std::function<app::Message()> message;
};

/// The boxes that the game opens, as the screens that own them open them.
std::vector<MessageCase> messageCases() {
    using app::acceptColour;
    using app::declineColour;
    const auto yesNo = [](std::string title, std::string body) {
        return app::Message{
            std::move(title), std::move(body), {{"btn_answer_yes"}, {"btn_answer_no", declineColour}}};
    };
    const auto notice = [](std::string title, std::string body) {
        return app::Message{std::move(title), std::move(body), {{"btn_got_it_thanks"}}};
    };
    return {
        {"missed five",
         [] {
             return app::Message{
                 "btn_missed_5_in_a_row_title",
                 "btn_missed_5_in_a_row_body",
                 {{"btn_yes_try_master_again"}, {"btn_end_master_return_menu", declineColour}},
                 true};
         }},
        {"master locked",
         [] {
             return app::Message{"master_not_available_title",
                                 "master_not_available_title_body",
                                 {{"btn_yes_practice"}, {"btn_no_return_menu", declineColour}}};
         }},
        {"real piano locked",
         [=] { return yesNo("realP_not_available_title", "realP_not_available_title_body"); }},
        {"imported sheet", [=] { return yesNo("midi_warning_title", "midi_warning_body"); }},
        {"sheet beta", [=] { return yesNo("sheet_beta_title", "sheet_beta_body"); }},
        {"microphone needed",
         [=] { return notice("mic_permission_required_title", "mic_permission_required_body"); }},
        {"no microphone", [=] { return notice("mic_missing_title", "mic_missing_body"); }},
        {"listening",
         [=] { return notice("we_listen_piano_title", app::getWholeTranslation("we_listen_piano_body")); }},
        {"new language",
         [=] { return notice("translate_your_language_title", "translate_your_language_body"); }},
    };
}

std::string shapeOf(runtime::Size phone) {
    return fmt::format(", {} x {}", phone.width, phone.height);
}

/// Walks through the screens in one language on one phone, and keeps what each shows. The screens with
/// the keyboard are seen on the usual phone only: they keep their shape on every other.
class Tour {
public:
    explicit Tour(Language language, runtime::Size phone = usualPhone) : language_(language), phone_(phone) {
        const bool usual = phone == usualPhone;
        const std::string shape = usual ? "" : shapeOf(phone);
        for (const bool upright : {false, true}) {
            const std::string turned = (upright ? " (portrait" : " (landscape") + shape + ")";
            visitMenu(upright, turned);
            for (const char* rowButton : {"learn_piano", "sheet_tutorial"})
                visitPicker(rowButton, upright, turned);
            visitInterstitial(upright, turned);
            if (!usual) continue;
            visitGame(upright, turned);
            visitScore(upright, turned);
        }
    }

    std::vector<Shown> shown;

private:
    /// A game on a new folder, in this language and orientation, on the menu.
    std::unique_ptr<test::Game> menuGame(const test::TempFolder& data, bool upright) {
        data.write("achievements.ini", settingsOf(language_));
        auto game = std::make_unique<test::Game>(data);
        game->display.lyingPixels = phone_;
        game->display.turn(upright);
        game->reachMenu();
        game->run(30);
        return game;
    }

    void keep(std::string name, const test::Game& game, size_t ownFrom = 0,
              size_t ownCount = std::string::npos) {
        Look look = game.look();
        const size_t end = std::min(look.texts.size(), ownFrom + std::min(ownCount, look.texts.size()));
        look.texts.erase(look.texts.begin() + static_cast<long>(end), look.texts.end());
        shown.push_back({std::move(name), std::move(look), ownFrom});
    }

    void visitMenu(bool upright, const std::string& turned) {
        test::TempFolder data;
        const auto game = menuGame(data, upright);
        keep("menu" + turned, *game);
        for (const MessageCase& box : messageCases()) {
            app::new_message_create(box.message());
            game->run(30);
            const app::Message message = box.message();
            keep(box.name + " box" + turned, *game, titleOf(game->look(), message),
                 2 + message.buttons.size());
            app::end_general_message();
            game->run(5);
        }
        game->tapObject("oitem_external_Category");
        game->run(30);
        keep("imports" + turned, *game);
        game->tap(placeOf(game->look(), app::getTranslation("ADD_A_SONG")));
        game->run(30);
        // The panel's own texts begin with its first explanation; the list lies dimmed behind it.
        keep("import panel" + turned, *game,
             lastDrawn(game->look(), app::getTranslation("explain_import_immediately_not_semitic", 3)));
    }

    void visitPicker(const char* rowButton, bool upright, const std::string& turned) {
        test::TempFolder data;
        const auto game = menuGame(data, upright);
        const Rect row = game->objectBox("itemSong_ZUB");
        game->tap({row.x + 0.6 * row.width, row.y + 50});
        game->run(20);
        game->tap(placeOf(game->look(), app::getTranslation(rowButton)));
        game->run(30);
        keep(std::string(rowButton) + " picker" + turned, *game, lastRepeatOfFirst(game->look()));
    }

    /// The ad's own texts begin with its label; the menu lies behind it.
    void visitInterstitial(bool upright, const std::string& turned) {
        constexpr double beyondTheGap = 61;
        test::TempFolder data;
        const auto game = menuGame(data, upright);
        game->run(1, beyondTheGap);
        ads::show_interstitial_now();
        game->run(30);
        if (!game->has("oFullScreenAd")) return ADD_FAILURE() << "no interstitial" << turned;
        keep("interstitial" + turned, *game, lastDrawn(game->look(), app::getTranslation("ad_label")));
    }

    void visitGame(bool upright, const std::string& turned) {
        test::TempFolder data;
        const auto game = menuGame(data, upright);
        game->play("practice", std::string(song));
        game->run(10);
        const runtime::Size size = game->look().size;
        if (upright && size.width > size.height) return;  // the game stays in landscape
        keep("game before its start" + turned, *game);
        game->tapObject("oStartGame_ZUB");
        game->run(60);
        game->tapObject("oPauseGame_ZUB");
        game->run(30);
        keep("paused game" + turned, *game);
        game->tap(optionsButton);
        game->run(30);
        keep("paused game's options" + turned, *game);
        game->tapObject("oRestart");
        game->run(30);
        keep("restart question" + turned, *game);
    }

    /// The master level's score, which has the most to say: four notes go by unplayed.
    void visitScore(bool upright, const std::string& turned) {
        test::TempFolder data;
        data.write("achievements.ini", settingsOf(language_));
        test::FallingGame game(data, "master", test::midiFile({test::Track().melody({60, 64, 67, 72}, 480)}));
        game.display.turn(upright);
        game.run(10);
        const runtime::Size size = game.look().size;
        if (upright && size.width > size.height) return;
        game.start();
        if (!game.runUntil([&] { return game.has("oScore"); }, 2000))
            return ADD_FAILURE() << "no score screen";
        game.run(300);
        keep("score screen" + turned, game);
    }

    static constexpr runtime::Point optionsButton{1780, 50};
    static constexpr std::string_view song = "songs/kids/twinkle-twinkle.mid";

    Language language_;
    runtime::Size phone_;
};

std::optional<Rect> messageBoxOf(const Look& look) {
    for (const Look::Object& object : look.objects) {
        if (object.name == "o_message_general" && object.box) return object.box;
    }
    return std::nullopt;
}

/// Whether two texts could be one widget's text in two languages: they stand on the same line.
bool sameLine(const Rect& a, const Rect& b) {
    constexpr double tolerance = 3;
    return std::abs(a.y - b.y) <= tolerance || std::abs(a.centre().y - b.centre().y) <= tolerance ||
           std::abs(a.bottom() - b.bottom()) <= tolerance;
}

/// For each text, its counterpart on the English screen, if any: the longest common run of texts
/// in drawing order. A strip that scrolls may show a text more or fewer at its edge.
std::vector<std::optional<Look::Text>> counterparts(const std::vector<Look::Text>& texts,
                                                    const std::vector<Look::Text>& model) {
    const size_t n = texts.size();
    const size_t m = model.size();
    std::vector<std::vector<int>> longest(n + 1, std::vector<int>(m + 1, 0));
    for (size_t i = n; i-- > 0;) {
        for (size_t j = m; j-- > 0;) {
            longest[i][j] = sameLine(texts[i].box, model[j].box)
                                ? longest[i + 1][j + 1] + 1
                                : std::max(longest[i + 1][j], longest[i][j + 1]);
        }
    }
    std::vector<std::optional<Look::Text>> found(n);
    for (size_t i = 0, j = 0; i < n && j < m;) {
        if (sameLine(texts[i].box, model[j].box) && longest[i][j] == longest[i + 1][j + 1] + 1) {
            found[i++] = model[j++];
        } else if (longest[i + 1][j] >= longest[i][j + 1]) {
            ++i;
        } else {
            ++j;
        }
    }
    return found;
}

/// What a player of this language would find cut off or crowded where the English screen is not.
std::vector<std::string> faultsOf(const Shown& translated, const Shown& english) {
    std::vector<Look::Text> texts(translated.look.texts.begin() + static_cast<long>(translated.ownFrom),
                                  translated.look.texts.end());
    std::erase_if(texts, [](const Look::Text& text) { return withoutBlanks(text.text).empty(); });
    std::vector<Look::Text> model(english.look.texts.begin() + static_cast<long>(english.ownFrom),
                                  english.look.texts.end());
    std::erase_if(model, [](const Look::Text& text) { return withoutBlanks(text.text).empty(); });
    const std::vector<std::optional<Look::Text>> models = counterparts(texts, model);
    const Rect screen = Rect::ofSize(translated.look.size);
    const auto box = messageBoxOf(translated.look);
    std::vector<std::string> faults;
    for (size_t i = 0; i < texts.size(); ++i) {
        const std::string where = translated.name + ": \"" + texts[i].text + "\"";
        if (!inside(texts[i].box, screen) && (!models[i] || inside(models[i]->box, screen)))
            faults.push_back(where + " leaves the screen");
        if (box && !inside(texts[i].box, *box)) faults.push_back(where + " leaves its message box");
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const bool crowdedInEnglish = models[i] && models[j] && overlap(models[i]->box, models[j]->box);
            if (overlap(texts[i].box, texts[j].box) && !crowdedInEnglish)
                faults.push_back(where + " runs into \"" + texts[j].text + "\"");
        }
    }
    return faults;
}

TEST(FittingTextsCheck, FindsWhatACrowdedTranslationBreaks) {
    const auto screen = [](std::vector<Look::Text> texts, std::vector<Look::Object> objects = {}) {
        return Shown{"screen",
                     {.size = {1000, 500}, .objects = std::move(objects), .texts = std::move(texts)}};
    };
    const Shown english =
        screen({{"tab", {900, 0, 150, 50}}, {"Yes", {100, 400, 100, 50}}, {"No", {300, 400, 80, 50}}});
    // The strip scrolls: its last tab may leave the screen, or not show at all.
    EXPECT_THAT(faultsOf(screen({{"Ja", {100, 400, 100, 50}}, {"Nein", {300, 400, 80, 50}}}), english),
                testing::IsEmpty());
    EXPECT_THAT(
        faultsOf(screen({{"Registerkarte", {900, 0, 300, 50}},
                         {"Ja", {100, 400, 250, 50}},
                         {"Nein", {300, 400, 750, 50}}}),
                 english),
        testing::ElementsAre("screen: \"Ja\" runs into \"Nein\"", "screen: \"Nein\" leaves the screen"));
    const Shown boxed =
        screen({{"Title", {100, 100, 300, 50}}}, {{"o_message_general", Rect{50, 50, 400, 200}}});
    EXPECT_THAT(faultsOf(boxed, boxed), testing::IsEmpty());
    EXPECT_THAT(
        faultsOf(screen({{"Titel", {100, 100, 400, 50}}}, {{"o_message_general", Rect{50, 50, 400, 200}}}),
                 boxed),
        testing::ElementsAre("screen: \"Titel\" leaves its message box"));
}

class FittingTexts : public testing::TestWithParam<Language> {};

/// The screen less the texts that the banner hides: the song list runs on behind it, so what lies there
/// depends on how high the screen is.
Shown withoutWhatTheBannerHides(Shown shown) {
    const auto banner = std::ranges::find(shown.look.objects, "oHouseAds", &Look::Object::name);
    if (banner == shown.look.objects.end() || !banner->box) return shown;
    const auto hidden = [&](const Look::Text& text) {
        return overlap(text.box, *banner->box) && !inside(text.box, *banner->box);
    };
    const auto own = shown.look.texts.begin() + static_cast<long>(shown.ownFrom);
    shown.ownFrom -= static_cast<size_t>(std::count_if(shown.look.texts.begin(), own, hidden));
    std::erase_if(shown.look.texts, hidden);
    return shown;
}

std::vector<Shown> tour(Language language, runtime::Size phone = usualPhone) {
    std::vector<Shown> shown;
    std::ranges::transform(Tour(language, phone).shown, std::back_inserter(shown), withoutWhatTheBannerHides);
    return shown;
}

/// What the screens break that their models, of the same names, do not.
std::string faultsAgainst(const std::vector<Shown>& screens, const std::vector<Shown>& models) {
    std::string report;
    for (const Shown& screen : screens) {
        const auto model = std::ranges::find(models, screen.name, &Shown::name);
        if (model == models.end()) return "\n  no model for " + screen.name;
        for (const std::string& fault : faultsOf(screen, *model)) report += "\n  " + fault;
    }
    return report;
}

TEST_P(FittingTexts, HaveRoomWhereverEnglishHas) {
    std::string report = faultsAgainst(tour(GetParam()), tour(Language::english));
    for (const runtime::Size phone : otherPhones)
        report += faultsAgainst(tour(GetParam(), phone), tour(Language::english, phone));
    EXPECT_TRUE(report.empty()) << report;
}

// A stubbier phone has room for every English text wherever the usual one has.
TEST(FittingTextsOnStubbierPhones, HaveRoomWhereverTheUsualPhoneHas) {
    const std::vector<Shown> models = tour(Language::english);
    std::string report;
    for (const runtime::Size phone : otherPhones) {
        std::vector<Shown> sameNames = models;
        for (Shown& model : sameNames) model.name.insert(model.name.rfind(')'), shapeOf(phone));
        report += faultsAgainst(tour(Language::english, phone), sameNames);
    }
    EXPECT_TRUE(report.empty()) << report;
}

std::vector<Language> everyLanguage() {
    std::vector<Language> languages;
    for (int index = 1; index <= app::languageCount; ++index)
        languages.push_back(static_cast<Language>(index));
    return languages;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, FittingTexts, testing::ValuesIn(everyLanguage()),
                         [](const auto& info) {
                             std::string name(app::languageFlag(info.param).name);
                             return name.substr(name.find('_') + 1);
                         });

}  // namespace
