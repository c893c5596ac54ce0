// Looking texts up in the dictionary.
#include "app/text/translation.h"

#include "app/dormant/song_titles.h"
#include "app/frame_fixture.h"

namespace app {
namespace {

// The columns are English, Hebrew, French, Spanish, German and Arabic.
constexpr std::string_view table =
    "KEY,en,he,fr,es,de,ar\r\n"
    "rows,one,\u05D0\u05D1,un,,,\u0627 (\u0628)\n"
    ",\"two, \"\"2\"\"\",\u05D1\u05D0,,,,\u0627\u0628\n"
    "rows,shadowed\n"
    "value,{a} of {a},\u05D0 {a}\n"
    "#fallback,All the Songs\n"
    "#label,,\u05D0\u05D1 \u05D0 \u05D1\n"
    "*dialog,,\u05D0\u05D1 MIDI,,,,\u0628\u0628 MIDI 3.5";

class Translation : public FrameFixture {
protected:
    // Loads the table anew together with the language, so a test can change languages midway.
    void speak(Language language) {
        global.locData = Dictionary(table);
        global.lang_index = language;
    }
};

// A line without a key continues the one above it. French lacks the second row, which stays empty
// and leaves "un" with a line break; Uzbek has no column here, so its first row comes from
// English. The repeated key "rows" does not replace the first.
TEST_F(Translation, OnlyTheFirstRowFallsBackToEnglish) {
    speak(Language::english);
    EXPECT_EQ(getTranslation("rows", 2), "one\ntwo, \"2\"");
    EXPECT_EQ(getTranslation("rows", 0), "one");
    speak(Language::french);
    EXPECT_EQ(getTranslation("rows", 2), "un\n");
    speak(Language::uzbek);
    EXPECT_EQ(getTranslation("rows", 2), "one\n");
    EXPECT_EQ(getTranslation("*dialog", 3), "\n\n") << "rows below the table are empty";
}

// The text comes back as it is, neither reversed for Hebrew nor filled up to three rows.
TEST_F(Translation, WhatIsNoKeyIsLeftAlone) {
    speak(Language::hebrew);
    EXPECT_EQ(getTranslation("#Not (a) key!", 3), "#Not (a) key!");
    EXPECT_EQ(getTranslation(""), "");
}

TEST_F(Translation, AValueTakesEveryPlaceholder) {
    speak(Language::english);
    EXPECT_EQ(getTranslation("value", 12), "12 of 12");
    // A value that itself contains the placeholder is not filled in again, which would have no
    // end.
    EXPECT_EQ(getTranslation("value", "{a}!"), "{a}! of {a}!");
    speak(Language::hebrew);
    EXPECT_EQ(getTranslation("value", 12), "12 \u05D0");
}

// Each row is reversed but keeps its place. The label is broken in two before it is ordered, so
// its first word stays on the upper row.
TEST_F(Translation, RightToLeftRowsAreOrderedOneByOne) {
    speak(Language::hebrew);
    EXPECT_EQ(getTranslation("rows", 2), "\u05D1\u05D0\n\u05D0\u05D1");
    EXPECT_EQ(getTranslation("#label"), "\u05D1\u05D0\n\u05D1 \u05D0");
    speak(Language::arabic);
    EXPECT_EQ(getTranslation("rows", 2), "(\uFE8F) \uFE8D\n\uFE8F\uFE8D");
}

// The label has only an English text. In Hebrew and Arabic it must be broken at the same place and
// not reversed.
TEST_F(Translation, ALabelInEnglishReadsTheSameInEveryLanguage) {
    for (const Language language : {Language::english, Language::hebrew, Language::arabic}) {
        speak(language);
        EXPECT_EQ(getTranslation("#fallback"), "All\nthe Songs");
    }
}

// The words keep the order in which they were typed, but Arabic letters are still joined: the
// initial form comes first and the final one second.
TEST_F(Translation, DialogTextsStayInTypingOrder) {
    speak(Language::hebrew);
    EXPECT_EQ(getTranslation("*dialog"), "\u05D0\u05D1 MIDI");
    speak(Language::arabic);
    EXPECT_EQ(getTranslation("*dialog"), "\uFE91\uFE90 MIDI 3.5");
}

// These titles are not in the table above, so they come from the older one. An unknown name is
// returned as given, while one of dots alone gives an empty title. In Hebrew the Latin name stands
// at the left, as the result is in drawing order.
TEST_F(Translation, TheOlderTitleTableFallsBackToTheUsualTitle) {
    speak(Language::german);
    EXPECT_EQ(fitSongName("Silent Night"), "Stille Nacht");
    EXPECT_EQ(fitSongName("Fur Elise"), "Für Elise");
    EXPECT_EQ(fitSongName("Unknown"), "Unknown");
    speak(Language::hebrew);
    EXPECT_TRUE(fitSongName("Fur Elise").starts_with("(Fur Elise) \u05D4"));
    EXPECT_EQ(fitSongName("..."), "");
}

}  // namespace
}  // namespace app
