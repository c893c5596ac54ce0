// The INI format: what is written reads back, and damage stays where it is.
#include "app/storage/ini_document.h"

#include <gtest/gtest.h>

namespace app {
namespace {

// Each text serves as section, key and value at once, so the characters that shape the format must
// survive in all three places, as must outer blanks, line breaks and the empty text.
TEST(IniDocument, AnyTextReadsBackAsSectionKeyAndValue) {
    // The text with a backslash before "x41" must not come back as "aA". The last one carries its
    // length, as a plain literal would end at its NUL.
    const std::vector<std::string> texts{"songs/Op. 9, No. 2.mid",
                                         "a]b",
                                         "[a]",
                                         "a=b",
                                         "#a",
                                         ";a",
                                         " a ",
                                         "\ta",
                                         "a\nb",
                                         "a\r\n",
                                         "\"a\"",
                                         "a\\x41",
                                         "a\\",
                                         "",
                                         "שלום",
                                         {"a\0b", 3}};
    IniDocument written;
    for (const auto& text : texts) written.setText(text, text, text);

    const IniDocument read(written.content());
    // The fallback equals none of the texts, so a lost entry fails even where the text is empty.
    for (const auto& text : texts) EXPECT_EQ(read.text(text, text, "missing"), text);
}

TEST(IniDocument, OrdinaryValuesAreStoredPlainly) {
    IniDocument ini;
    // The key does not exist yet, so counting starts from zero and stores 1.
    ini.increment("songs/a b.mid", "Points Achieved");
    ini.setNumber("Category_y", "_1", -130.25);
    // Sections come out in sorted order, not in the order of the calls.
    EXPECT_EQ(ini.content(), "[Category_y]\n_1=-130.25\n[songs/a b.mid]\nPoints Achieved=1\n");
}

TEST(IniDocument, DamagedLineCostsOnlyItself) {
    // The header of "b" lacks its closing bracket and that of "c" its opening one, yet each starts
    // its section.
    const IniDocument ini(
        "\xEF\xBB\xBF[a]\r\nx = \"1.5\"\r\n\xFF\x01 noise\ny=2\n[b\nx=3\nc]\nx=4\n[d]\nx=5");
    EXPECT_EQ(ini.number("a", "x"), 1.5);
    EXPECT_EQ(ini.number("a", "y"), 2);
    EXPECT_EQ(ini.number("b", "x"), 3);
    EXPECT_EQ(ini.number("c", "x"), 4);
    EXPECT_EQ(ini.number("d", "x"), 5);
}

TEST(IniDocument, WhatIsNoNumberReadsAsTheFallback) {
    // "12abc" must not pass as 12, and "1e999" is too large for a double.
    for (const std::string value : {"", "abc", "12abc", "nan", "inf", "1e999"}) {
        EXPECT_EQ(IniDocument("[a]\nx=" + value).number("a", "x", 7), 7) << value;
    }
    // 1e30 is a valid double but fits no usual integer type.
    EXPECT_EQ(IniDocument("[a]\nx=1e30").integer("a", "x", 7), 7);
}

TEST(IniDocument, WritingTheSameValueIsNoChange) {
    IniDocument ini("[a]\nx=1\n");
    ini.setNumber("a", "x", 1);
    ini.eraseSection("b");
    EXPECT_FALSE(ini.changed());
    // An empty value under a new key is a change, because the key itself is added.
    ini.setText("a", "y", "");
    EXPECT_TRUE(ini.changed());
}

}  // namespace
}  // namespace app
