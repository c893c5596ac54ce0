// Message boxes: which tap does what, and how they fit the screen.
#include "app/message_box.h"

#include <algorithm>

#include "app/frame_fixture.h"
#include "app/message_layout.h"

namespace app {
namespace {

// Near the screen's corner, where the box does not reach.
constexpr runtime::Point outside{5, 5};
constexpr std::string_view boxName = "o_message_general";

class MessageBox : public FrameFixture {
protected:
    // Each button adds its own label to pressed, which thus records the buttons that ran and their
    // order. The label is captured by value, since the action runs long after this loop has ended.
    // The frame at the end lets the box take its place before a test taps on it.
    void open(const std::vector<std::string>& labels, bool force_to_choose = false) {
        Message message{"Title", "A body of some length", {}, force_to_choose};
        for (const auto& label : labels) {
            message.buttons.push_back({label, acceptColour, [this, label] { pressed += label; }});
        }
        new_message_create(message);
        game.run();
    }

    std::string pressed;
};

// Pressing a button leaves the box in place here, so a second tap can still find one. That tap
// lands at the middle of the screen's width, where the two buttons meet, and must add exactly one
// label: "No" becomes "NoYes", not "NoYesNo".
TEST_F(MessageBox, ATapRunsOneButtonEvenOnTheEdgeBetweenTwo) {
    open({"Yes", "No"});
    game.tapText("Title");
    EXPECT_EQ(pressed, "");
    game.tapText("No");
    game.tap({global.ww / 2, game.textBox("No").centre().y});
    EXPECT_EQ(pressed, "NoYes");
    EXPECT_TRUE(global.exitingMode) << "closing is left to the scripts";
}

// With one button there is nothing to choose between, so the tap counts as OK even though
// force_to_choose is set.
TEST_F(MessageBox, ATapOutsidePressesTheOnlyButton) {
    open({"OK"}, true);
    game.tap(outside);
    EXPECT_EQ(pressed, "OK");
}

TEST_F(MessageBox, ATapOutsideClosesAQuestionUnlessItMustBeAnswered) {
    // The question that may be closed comes first, because the other one is still open when its
    // pass ends. In neither pass may the tap count as an answer, so pressed stays empty.
    for (const bool force_to_choose : {false, true}) {
        open({"Yes", "No"}, force_to_choose);
        game.tap(outside);
        EXPECT_EQ(game.has(boxName), force_to_choose);
        EXPECT_EQ(global.exitingMode, force_to_choose);
    }
    EXPECT_EQ(pressed, "");
}

// The finger goes down before the box exists and is lifted outside it. Were the lifting alone
// taken for a tap, it would press the only button, as a tap outside does.
TEST_F(MessageBox, AFingerThatWasAlreadyDownDoesNotAnswer) {
    game.down(0, outside);
    game.run();
    open({"OK"});
    game.up(0);
    game.run();
    EXPECT_EQ(pressed, "");
}

// Swapping the sides makes the screen 1920 high, so the centre of the open box must move to 1920 /
// 2 = 960.
TEST_F(MessageBox, ItFollowsTheScreenWhenThatTurns) {
    open({"OK"});
    std::swap(global.ww, global.hh);
    game.run();
    EXPECT_NEAR(game.objectBox(boxName).centre().y, 960, 1e-6);
}

TEST_F(MessageBox, ItsBodyHasEveryRowOfItsTextInEveryLanguage) {
    // Hebrew's last row is the question that its buttons answer.
    global.locData = Dictionary(
        "sheet_beta_body,Written by itself.,\u05D0\u05D1 1,Ecrit tout seul.\n"
        ",It may differ.,\u05D1\u05D0,Il peut changer.\n"
        ",Go on?,\u05D2\u05D3?,Continuer ?");
    // The body is drawn as one text with its rows joined by line breaks. In Hebrew each row is put
    // in drawing order by itself, so the number typed last in the first row comes to its left end,
    // while the rows keep their sequence.
    for (const auto& [language, body] :
         {std::pair{Language::english, "Written by itself.\nIt may differ.\nGo on?"},
          {Language::hebrew, "1 \u05D1\u05D0\n\u05D0\u05D1\n?\u05D3\u05D2"},
          {Language::french, "Ecrit tout seul.\nIl peut changer.\nContinuer ?"}}) {
        global.lang_index = language;
        new_message_create({"Title", "sheet_beta_body", {{"Yes"}, {"No", declineColour}}});
        game.run();
        EXPECT_TRUE(std::ranges::any_of(game.look().texts, [&](const auto& text) {
            return text.text == body;
        })) << body;
        // Closes this language's box before the next pass opens its own.
        end_general_message();
    }
}

TEST_F(MessageBox, LongTextsStayInsideTheBoxAndTheScreen) {
    constexpr runtime::Size upright{1080, 1920};
    // The Arabic word has no space, so its title is an unbroken run of 48 letters and its body one
    // of 96. These fit only if a text can be broken inside a word.
    for (const auto& [language, word] : {std::pair{Language::english, "word "},
                                         {Language::hebrew, "\u05E9\u05E9\u05E9\u05E9\u05E9 "},
                                         {Language::arabic, "\uFEB1\uFEB1\uFEB1\uFEB1"}}) {
        std::string text;
        for (int i = 0; i < 12; ++i) text += word;
        // The first case strains the title and the body, the second the buttons, with an empty
        // body beside them.
        for (const MessageTexts& texts :
             {MessageTexts{text, text + text, {"a", "b"}}, {"?", "", {text, text}}}) {
            const MessageLayout layout = layOutMessage(texts, upright, language);
            EXPECT_GE(layout.box.x, 60);
            EXPECT_LT(std::max(layout.title.size.width, layout.body.size.width), layout.box.width);
            EXPECT_LT(layout.buttons[0].label.size.width, layout.buttons[0].area.width);
        }
    }
}

}  // namespace
}  // namespace app
