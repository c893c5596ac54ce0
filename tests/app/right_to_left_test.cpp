// Hebrew and Arabic in drawing order. So that an editor shows the cases as they are stored, "@" stands
// for the letter alef and "&" for bet, in either script.
#include "app/text/right_to_left.h"

#include "app/frame_fixture.h"
#include "app/text/arabic.h"
#include "app/text/pieces.h"

namespace app {
namespace {

using RightToLeft = FrameFixture;
using Cases = std::vector<std::pair<std::string, std::string>>;

// Puts one script's letters in place of the two signs. Neither letter contains a sign, so the
// second replacement cannot disturb the first.
std::string spelled(const std::string& text, std::string_view alef, std::string_view bet) {
    return replaceAll(replaceAll(text, "@", alef), "&", bet);
}

// Used on both sides of a comparison, as Hebrew letters keep their code points when they are
// reordered.
std::string hebrew(const std::string& text) {
    return spelled(text, "\u05D0", "\u05D1");
}

// The runs change places while Latin phrases and numbers keep their inner order: "@ 120 &" becomes
// "& 120 @", not "& 021 @". Brackets around Hebrew are mirrored so that they still enclose it, and
// a bracket belonging to a Latin phrase stays with the phrase.
TEST_F(RightToLeft, HebrewKeepsLatinPhrasesAndNumbersReadable) {
    global.lang_index = Language::hebrew;
    for (const auto& [typed, drawn] : Cases{{"@& &", "& &@"},
                                            {"@ 120 &", "& 120 @"},
                                            {"@ 3.5, 80%.", ".80% ,3.5 @"},
                                            {"@ (&@)", "(@&) @"},
                                            {"@ (Op. 28)", "(Op. 28) @"},
                                            {"@ Prelude (Op. 28) &", "& Prelude (Op. 28) @"},
                                            {"(MIDI) file @", "@ file (MIDI)"},
                                            {"MIDI (file @)", "(@ file) MIDI"},
                                            {"@ Dvořák?!", "!?Dvořák @"},
                                            {"", ""}}) {
        EXPECT_EQ(reverse_string(hebrew(typed)), hebrew(drawn)) << typed;
    }
    // In English the same function reverses plainly: digits turn round and brackets are not
    // mirrored. The é stays whole, so the reversal goes by characters and not by the bytes of
    // UTF-8.
    global.lang_index = Language::english;
    EXPECT_EQ(reverse_string("é (12)"), ")21( é");
}

// The results are still in typing order; only the shapes change. Lam and alef become a single
// character, so a result can be shorter than its text. That pair ends in an alef, which does not
// join forwards, so the lam after it stands isolated. A text of one letter keeps its plain code
// point.
TEST(ArabicLetters, TakeTheFormThatTheirNeighboursCallFor) {
    for (const auto& [typed, joined] : std::vector<std::pair<std::u32string, std::u32string>>{
             {U"\u0628\u0628\u0628", U"\uFE91\uFE92\uFE90"},  // initial, medial, final
             {U"\u0628\u0627\u0628", U"\uFE91\uFE8E\uFE8F"},  // alef joins only backwards
             {U"\u0628\u0621\u064A", U"\uFE8F\uFE80\uFEF1"},  // hamza never joins
             {U"\u0628\u0644\u0627", U"\uFE91\uFEFC"},        // lam and alef merge
             {U"\u0644\u0623\u0644", U"\uFEF7\uFEDD"},
             {U"\u0641\u0649 \u0648", U"\uFED3\uFEF0 \uFEED"},
             {U"\u0628", U"\u0628"}}) {
        EXPECT_EQ(joinArabicLetters(typed), joined);
    }
}

// Unlike the Hebrew cases, repeated spaces shrink to one and a percent sign moves to the other
// side of its number: "80%," becomes ",%80". A line break is a border, and each row is ordered by
// itself.
TEST_F(RightToLeft, ArabicRunsChangePlacesAndOthersKeepTheirOrder) {
    for (const auto& [typed, drawn] : Cases{{"@&   &", "& &@"},
                                            {"@ MIDI  3.5 &", "& MIDI 3.5 @"},
                                            {"@ (&).", ".(&) @"},
                                            {"@ (Op. 28)", "(Op. 28) @"},
                                            {"@ (& 28)", "(28 &) @"},
                                            {"@ 3.5.", ".3.5 @"},
                                            {"@ 80%, &", "& ,%80 @"},
                                            {"@ (Op. 28)، &", "& ،(Op. 28) @"},
                                            {"@ MIDI: &", "& :MIDI @"},
                                            {"@ 1\n2 &", "1 @\n& 2"}}) {
        // drawingOrder also shapes the letters, so the result is spelled with their isolated
        // forms. One form for each is enough because no case types bet directly before alef, where
        // the two would join.
        EXPECT_EQ(drawingOrder(spelled(typed, "\u0627", "\u0628")), spelled(drawn, "\uFE8D", "\uFE8F"))
            << typed;
    }
    // Without Arabic letters the text comes back unchanged, brackets and full stop included.
    EXPECT_EQ(adjust_arabic_text(U"Practise it now? (Op. 28)."), U"Practise it now? (Op. 28).");
}

// The text is already in drawing order, so its beginning is at the right and the first row is cut
// from there, at most 5 characters wide. "@@@ & &&" gives " & &&" and then "@@@". A word of more
// than 5 letters in a row is cut at the limit, and a text without Hebrew is left alone even when
// it is longer.
TEST_F(RightToLeft, LinesAreTakenFromTheRightRowByRow) {
    for (const auto& [text, lines] : Cases{{"@@ &&", "@@ &&"},
                                           {"@@@ & &&", " & &&\n@@@"},
                                           {"@@@@&&&&&", "&&&&&\n@@@@"},
                                           {"@@@ @@\n&&& &&", " @@\n@@@\n &&\n&&&"},
                                           {"a b @@", " @@\na b"},
                                           {"no such letters", "no such letters"}}) {
        EXPECT_EQ(fix_lines_semitic(hebrew(text), 5), hebrew(lines)) << text;
    }
}

// "stale" is nothing that shaping could produce, so getting it back proves that the cache has
// answered.
TEST_F(RightToLeft, CachedShapesServeUntilTheDictionarysVersionGrows) {
    const std::string word = "\u0628\u0628";
    data.write("arabic.ini", "[arabic]\n" + word + "=stale\n");
    global.locData = Dictionary("arabic_version,1");
    check_if_arabic_should_update();
    EXPECT_EQ(fix_arabic(word), "stale");

    // The higher version makes the old entry invalid: the word is shaped anew, the result replaces
    // it in arabic.ini, and the version is noted in achievements.ini. In drawing order the final
    // form stands to the left of the initial one.
    global.locData = Dictionary("arabic_version,2");
    check_if_arabic_should_update();
    EXPECT_EQ(fix_arabic(word), "\uFE90\uFE91");
    EXPECT_EQ(data.read("arabic.ini"), "[arabic]\n" + word + "=\uFE90\uFE91\n");
    EXPECT_EQ(data.read("achievements.ini"), "[player1]\narabic_ver=2\n");

    // With this flag the word comes back as typed, although a shape for it is in the cache by now.
    global.aracbic_seperate = true;
    EXPECT_EQ(fix_arabic(word), word);
}

// The entry is there, but -1 counts as an absent value: the word is shaped and the entry
// overwritten.
TEST_F(RightToLeft, ACachedMinusOneIsNoShape) {
    const std::string word = "\u0628\u0628";
    data.write("arabic.ini", "[arabic]\n" + word + "=-1\n");
    EXPECT_EQ(fix_arabic(word), "\uFE90\uFE91");
    EXPECT_EQ(data.read("arabic.ini"), "[arabic]\n" + word + "=\uFE90\uFE91\n");
}

}  // namespace
}  // namespace app
