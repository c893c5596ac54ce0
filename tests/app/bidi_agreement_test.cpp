// The dictionary's Hebrew and Arabic texts, and names typed in Hebrew or Arabic, come out as the Unicode
// bidirectional algorithm shows them, as FriBidi computes it, row by row and line by line. These
// differences are the game's on purpose:
// - the game draws a hamza in its isolated presentation form, where FriBidi keeps the letter as typed
//   (the same glyph);
// - the game orders a text before it fills in the value of "{a}", so it finds that placeholder
//   mirrored; the texts are compared with the value in place;
// - the game leaves out the characters that draw nothing, where FriBidi keeps them in its order; names
//   are compared without them;
// - Arabic letters that an override turns to read from left to right keep the forms that they are
//   typed in, where FriBidi turns their forms round too; no name here has them.
#include <fribidi.h>
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "app/frame_fixture.h"
#include "app/text/bidi_class.h"
#include "app/text/pieces.h"
#include "app/text/right_to_left.h"
#include "app/text/translation.h"
#include "runtime/utf8.h"

namespace app {
namespace {

constexpr std::string_view value = "7";

std::string builtDictionary() {
    std::ostringstream content;
    content << std::ifstream(BUILT_ASSETS "/dictionary/local_dictionary.csv", std::ios::binary).rdbuf();
    return content.str();
}

/// A hamza joins nothing, so its isolated form and the letter as typed are one glyph.
std::string hamzaAsTyped(std::string_view text) {
    return replaceAll(std::string(text), "\uFE80", "\u0621");
}

std::string withoutFills(const std::vector<FriBidiChar>& text) {
    std::u32string result(text.begin(), text.end());
    std::erase(result, U'\uFEFF');  // the place that a ligature's second letter leaves
    return hamzaAsTyped(runtime::toUtf8(result));
}

/// FriBidi's drawing order of one line of a right-to-left paragraph, with Arabic letters joined.
std::string visualOrder(std::string_view line) {
    std::vector<FriBidiChar> logical;
    for (const char32_t character : runtime::toCodePoints(line)) logical.push_back(character);
    std::vector<FriBidiChar> visual(logical.size() + 1);
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(logical.size()), &direction, visual.data(),
                    nullptr, nullptr, nullptr);
    visual.resize(logical.size());
    return withoutFills(visual);
}

/// FriBidi's joining of Arabic letters, left in typing order as a dialog of the device wants it.
std::string joinedInTypingOrder(std::string_view line) {
    std::vector<FriBidiChar> text;
    for (const char32_t character : runtime::toCodePoints(line)) text.push_back(character);
    const auto length = static_cast<FriBidiStrIndex>(text.size());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size());
    std::vector<FriBidiArabicProp> joining(text.size());
    fribidi_get_bidi_types(text.data(), length, types.data());
    fribidi_get_bracket_types(text.data(), length, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                             levels.data()))
        throw std::runtime_error("FriBidi could not order the text");
    fribidi_get_joining_types(text.data(), length, joining.data());
    fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
    fribidi_shape(FRIBIDI_FLAGS_ARABIC, levels.data(), length, joining.data(), text.data());
    return withoutFills(text);
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    if (text.empty() || text.ends_with('\n')) lines.emplace_back();
    return lines;
}

/// Without the marks, embeddings, isolates, joiners and the other characters that draw nothing, which
/// FriBidi leaves in its order.
std::string withoutInvisibles(std::string_view text) {
    std::u32string characters = runtime::toCodePoints(text);
    std::erase_if(characters, [](char32_t c) {
        const BidiClass bidiClass = bidiClassOf(c);
        return bidiClass == BidiClass::BN || bidiClass >= BidiClass::LRE || c == U'\u200E' ||
               c == U'\u200F' || c == U'\u061C';
    });
    return runtime::toUtf8(characters);
}

/// Each name, with a word in place of each "{}", is drawn in FriBidi's order, for each of the words.
void expectOrderedAsFriBidi(std::initializer_list<std::string_view> words,
                            std::initializer_list<std::string_view> names) {
    for (const std::string_view word : words) {
        for (const std::string_view name : names) {
            const std::string typed = replaceAll(std::string(name), "{}", std::string(word));
            EXPECT_EQ(withoutInvisibles(drawingOrder(typed)), withoutInvisibles(visualOrder(typed))) << typed;
        }
    }
}

/// A Hebrew and an Arabic word, each with and without its points.
const std::initializer_list<std::string_view> pointedWords = {
    "\u05E9\u05D9\u05E8", "\u05E9\u05C1\u05B4\u05D9\u05E8", "\u0623\u063A\u0646\u064A\u0629",
    "\u0623\u064F\u063A\u0652\u0646\u0650\u064A\u064E\u0629"};

class BidiAgreement : public FrameFixture, public testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        global.locData = Dictionary(builtDictionary());
        global.lang_index = GetParam();
    }

    /// The rows of a text as typed, each split where the game breaks the line, with the value in place.
    static std::vector<std::string> typedLines(std::string_view key, int rows) {
        std::vector<std::string> lines;
        for (int row = 0; row < rows; ++row) {
            std::string text =
                replaceAll(std::string(global.locData.cell(key, GetParam(), row)), "{a}", value);
            if (key.starts_with('#')) text = spaceToLine(text);
            for (std::string& line : linesOf(text)) lines.push_back(std::move(line));
        }
        return lines;
    }

    /// The texts of the dictionary, without the table's head and the number in it.
    static std::vector<Dictionary::Text> texts() {
        std::vector<Dictionary::Text> texts = global.locData.texts();
        std::erase_if(texts,
                      [](const auto& text) { return text.key == "KEY" || text.key == "arabic_version"; });
        return texts;
    }

    /// Compares every line of every text, and returns how many it compared.
    static size_t compareTexts() {
        size_t compared = 0;
        for (const auto& [key, rows] : texts()) {
            const bool hasValue = global.locData.cell(key, GetParam()).find("{a}") != std::string_view::npos;
            const std::vector<std::string> ours =
                linesOf(hasValue ? getTranslation(key, value) : getTranslation(key, rows));
            const std::vector<std::string> typed = typedLines(key, hasValue ? 1 : rows);
            EXPECT_EQ(ours.size(), typed.size()) << key;
            for (size_t line = 0; line < std::min(typed.size(), ours.size()); ++line) {
                const bool forDialog = key.starts_with('*');
                if (forDialog && GetParam() == Language::hebrew) continue;  // a dialog orders Hebrew itself
                const std::string theirs =
                    forDialog ? joinedInTypingOrder(typed[line]) : visualOrder(typed[line]);
                EXPECT_EQ(theirs, hamzaAsTyped(ours[line])) << key << ", line " << line + 1;
                ++compared;
            }
        }
        return compared;
    }
};

TEST_P(BidiAgreement, EveryTextIsOrderedAndJoinedAsFriBidiDoesIt) {
    EXPECT_GT(compareTexts(), 200) << "the texts were not compared";
}

// Brackets in a text, in its further rows and in a label of two lines.
TEST_P(BidiAgreement, BracketsInTextsFaceTheWayThatTheyRead) {
    global.locData = Dictionary(
        "KEY,English,Hebrew,French,Spanish,German,Arabic\n"
        "one,,\u05E9\u05D9\u05E8 [\u05D7\u05D3\u05E9] {live},,,,\u0623\u063A\u0646\u064A\u0629 "
        "[\u062C\u062F\u064A\u062F\u0629] {live}\n"
        "rows,,\u05E9\u05D9\u05E8 <\u05D7\u05D3\u05E9>,,,,\u0623\u063A\u0646\u064A\u0629 <demo>\n"
        ",,\u00AB\u05E9\u05D9\u05E8\u00BB \u2039MIDI\u203A,,,,\u00AB\u0623\u063A\u0646\u064A\u0629\u00BB "
        "\u2039MIDI\u203A\n"
        "#two,,\u05E9\u05D9\u05E8 [\u05D7\u05D3\u05E9],,,,\u0623\u063A\u0646\u064A\u0629 "
        "[\u062C\u062F\u064A\u062F\u0629]\n");
    EXPECT_EQ(compareTexts(), 5u);
}

// The names that players give their files, and the searches that they type: a number reads on into the
// Latin letters and the signs that it runs into. Brackets and signs such as "<" face the way that they
// read, whether they pair up or stand alone.
TEST(HebrewNames, AreOrderedAsFriBidiDoesIt) {
    for (const std::string_view name : {"{} 2nd",          "{} 3D",
                                        "{} $5",           "{} 5$",
                                        "{} 2\u20AC",      "{} #5",
                                        "{} 80%",          "{} 2nd take",
                                        "{} (2nd)",        "{} 2nd!",
                                        "2nd {}",          "{} 5$ {}",
                                        "{} $5.",          "{} Op 5$",
                                        "{} Op. 28",       "{} mp3 {}",
                                        "{} 3.5",          "{} 1-2",
                                        "{} 1+2",          "{} -5",
                                        "{} 2 nd",         "{} [2019 remaster]",
                                        "{} (Op. 28) [2]", "{} 2 > 1"}) {
        const std::string typed = replaceAll(std::string(name), "{}", "\u05E9\u05D9\u05E8");
        EXPECT_EQ(drawingOrder(typed), visualOrder(typed)) << typed;
    }
}

// Brackets around Latin words and around either script pair up and face the way that they read.
TEST(BracketedNames, AreOrderedAsFriBidiDoesItInHebrewAndArabic) {
    const std::initializer_list<std::string_view> words = {"\u05E9\u05D9\u05E8",
                                                           "\u0623\u063A\u0646\u064A\u0629"};
    expectOrderedAsFriBidi(words, {"{} [remaster 2019]",
                                   "{} {live}",
                                   "{} <demo>",
                                   "{} \u00ABMoon\u00BB",
                                   "{} \u2039Moon\u203A",
                                   "{} [{}]",
                                   "[{}] {}",
                                   "{} {{}}",
                                   "{} <{}>",
                                   "{} \u00AB{}\u00BB",
                                   "{} \u2039{}\u203A",
                                   "{} [Op. 28] {}",
                                   "{} [2nd {}]",
                                   "{} <3",
                                   "{} x > y",
                                   "{} [live",
                                   "{} live]",
                                   "{} [a (b) c]",
                                   "{} {[(1)]}",
                                   "{} \u300C{}\u300D",
                                   "{} \u27E8x\u27E9",
                                   "{} x \u2264 {}",
                                   "{} \uFF08{}\uFF09"});
}

// Letters of every script read their own way, wherever they stand in the character set: Vietnamese,
// Greek, Cyrillic and Chinese as Latin does. A mark, whether an accent typed after its letter, a Hebrew
// point or an Arabic vowel, goes where its letter goes and is drawn after it. A bracket that pairs with
// nothing is a sign like any other, inside a word or at its edge.
TEST(NamesInManyScripts, AreOrderedAsFriBidiDoesItInHebrewAndArabic) {
    expectOrderedAsFriBidi(
        {"\u05E9\u05D9\u05E8", "\u05E9\u05C1\u05B4\u05D9\u05E8", "\u05E9\u05C1\u05B8\u05DC\u05D5\u05B9\u05DD",
         "\u0623\u063A\u0646\u064A\u0629", "\u0623\u064F\u063A\u0652\u0646\u0650\u064A\u064E\u0629"},
        {"{} \u1EA8m th\u1EF1c",
         "\u1EA8m th\u1EF1c {}",
         "{} Ph\u1EDF b\u00F2 {}",
         "{} \u039C\u03BF\u03C5\u03C3\u03B9\u03BA\u03AE",
         "{} \u041C\u0443\u0437\u044B\u043A\u0430 {}",
         "{} \u97F3\u697D",
         "{} \u6771\u4EAC (live)",
         "{} \u0218\u0259 \u0250",
         "{} Cafe\u0301",
         "Cafe\u0301 {}",
         "{} A\u0301rbol {}",
         "{} Vie\u0302\u0301t",
         "{} \u00C5\u0308 o\u0323\u0302",
         "{} Mix(1",
         "{} Mix)1",
         "{} Mix(",
         "{} (Mix",
         "{} Mix)",
         "{} Mix] {}",
         "{} [Mix {}",
         "({} Mix",
         "{} a(b)c)",
         "{} \u1EA8m(th\u1EF1c",
         "{} ({}",
         "{} {})",
         "{} [a] (b",
         "{} (live) x",
         "{} x (live) y",
         "{} (2019) x",
         "{} Mix (2019) x",
         "{} (a) (b) {}",
         "{} Mix () x",
         "{} Mix ()"});
}

// A number keeps its order in every script: Arabic-Indic and Persian digits, with the Arabic per cent sign
// and separators, as the digits of Latin do, after Hebrew, Arabic, Latin or nothing.
TEST(NumbersOfEveryScript, AreOrderedAsFriBidiDoesItInHebrewAndArabic) {
    expectOrderedAsFriBidi(pointedWords,
                           {"{} \u0661\u0662\u0663 - \u0665\u0660\u066A (\u0662\u0660\u0661\u0669)",
                            "{} \u0661\u0662\u0663",
                            "{}. \u0661\u0662\u0663",
                            "\u0661\u0662\u0663 {}",
                            "{} \u0661\u0662\u0663 {}",
                            "{} \u0663\u066B\u0665",
                            "{} \u0661\u066C\u0660\u0660\u0660 {}",
                            "{} \u0665\u0660\u066A",
                            "{} \u0665\u0660%",
                            "{} (\u0662\u0660\u0661\u0669)",
                            "{} \u0661\u0662\u0663 - \u0664\u0665\u0666",
                            "{} \u0661-\u0662",
                            "{} \u06F1\u06F2\u06F3",
                            "{} \u06F1\u06F2\u06F3 {}",
                            "{} \u06F3.\u06F5",
                            "{} \u06F5\u06F0\u066A",
                            "{} Op. \u0661\u0662",
                            "{} Op. \u06F1\u06F2",
                            "{} \u0661\u0662\u0663 abc",
                            "{} 12 \u0661\u0662",
                            "{} 2nd",
                            "{} $5",
                            "{} 5$",
                            "{} 80%",
                            "{} 3.5",
                            "{} 1-2",
                            "{} 1+2",
                            "{} -5",
                            "{} 2 > 1",
                            "{} [2019 remaster]",
                            "{} 2019 remaster"});
}

// A sign after a number reads with it, at the end of a Latin stretch as anywhere: currencies, degrees, per
// cent and per mille.
TEST(SignsAfterNumbers, AreOrderedAsFriBidiDoesItInHebrewAndArabic) {
    expectOrderedAsFriBidi(
        pointedWords, {"{} Song 20\u20AC", "{} Op. 28 5\u00B0", "{} Op. 28 5%", "{} Song 20$", "{} Song $20",
                       "{} Song 20\u20AC {}", "{} Mix 5\u00B0 x", "{} Song 20 \u20AC", "{} Song 5\u2030",
                       "{} Song 20\u00A3.", "{} Song 20\u20AC (live)", "{} (Song 20\u20AC)", "{} Song 20#"});
}

// Marks of direction, embeddings, overrides and isolates order their text as the algorithm says, and
// joiners join or part Arabic letters; none of them, nor a byte-order mark, a soft hyphen or a control
// character, is drawn.
TEST(InvisibleCharacters, AreOrderedAsFriBidiDoesItInHebrewAndArabic) {
    expectOrderedAsFriBidi(pointedWords, {"{} \u200Eabc\u200E",
                                          "{}\u200F (x)",
                                          "{} x\u200F 12",
                                          "{} \u061C\u0661\u0662\u0663",
                                          "{} 1\u061C-2",
                                          "\u202Babc def\u202C {}",
                                          "{} \u202Aabc {}\u202C",
                                          "{} \u202Eabc\u202C",
                                          "{} \u202Dabc 12\u202C x",
                                          "\u202D\u05E9\u05D9\u05E8\u202C {}",
                                          "\u202B12 abc\u202C {}",
                                          "{} \u2067abc def\u2069 x",
                                          "{} \u2066{} 12\u2069 x",
                                          "{} \u2068abc {}\u2069",
                                          "\u2068{}\u2069 abc",
                                          "{} \u2066abc",
                                          "{} abc\u2069",
                                          "{} a\u200Db",
                                          "{}\u200C{}",
                                          "{}\u200D {}",
                                          "\u0628\u200D{}",
                                          "\uFEFF{} x",
                                          "{} x\ty",
                                          "{} so\u00ADft",
                                          "{}\u00AD{}",
                                          "{} \u0001x\u007F",
                                          "{} \u200Babc",
                                          "{} \u0628\u2067\u0628\u2069 x",
                                          "{} \u0628\u2066\u0628\u2069",
                                          "{} \u0628\u202B\u0628\u202C",
                                          "{} \u0628\u200E\u0628",
                                          "{} \u0628\u200F\u0628",
                                          "{} \u0628\u2066\u200D\u0628\u2069"});
}

// The brackets of the character database pair up, one with its canonical equivalent too, and its mirrored
// signs are mirrored where they read from right to left.
TEST(BracketsAndSignsOfTheDatabase, AreOrderedAsFriBidiDoesItInHebrewAndArabic) {
    expectOrderedAsFriBidi(
        pointedWords,
        {"{}. \u0F3A\u05DC\u05D9\u05DC\u05D4\u0F3B", "{} \u0F3A{}\u0F3B", "{} \u2329abc\u3009 x",
         "{} \u3008abc\u232A x", "{} \u2329abc\u232A x", "{} \u0F3C{}\u0F3D", "{} \u169Babc\u169C x",
         "{} \u2987abc\u2988 x", "{} \u2E28{}\u2E29", "{} \u27EEabc\u27EF x", "{} \u29FC{}\u29FD",
         "{} \uFF5F{}\uFF60", "{} x \u2208 {}", "{} x \u2282 {}", "{} \u226A{}", "{} \u2A7D {}",
         "{} x \u2211 {}", "{} \u2264 \u2265"});
}

INSTANTIATE_TEST_SUITE_P(RightToLeft, BidiAgreement, testing::Values(Language::hebrew, Language::arabic),
                         [](const auto& info) {
                             return info.param == Language::hebrew ? "hebrew" : "arabic";
                         });

}  // namespace
}  // namespace app
