/*
 * Compares the labels of scales and notes with written-out names, in which ½ marks a sharp and ¾ a
 * flat.
 */
#include "song/scales.h"

#include <gtest/gtest.h>

namespace song {
namespace {

using enum ScaleType;

TEST(Scales, NamesTheKeyOfEverySignature) {
    const auto rootsFromSevenFlatsUp = [](ScaleType type) {
        std::string roots;
        for (int sharps = -7; sharps <= 7; ++sharps) {
            const std::string label = scaleLabel(get_song_scale(sharps, type));
            // Keeps the root and the space behind it, without the scale type.
            roots += label.substr(0, label.find(' ') + 1);
        }
        return roots;
    };
    EXPECT_EQ(rootsFromSevenFlatsUp(major), "B F½ C½ A¾ E¾ B¾ F C G D A E B F½ C½ ");
    // The major row moved on by three places, as A minor shares its signature with C major.
    EXPECT_EQ(rootsFromSevenFlatsUp(minor), "G½ E¾ B¾ F C G D A E B F½ C½ G½ E¾ B¾ ");
}

TEST(Scales, SpellsBlackKeysByTheKeyInForce) {
    EXPECT_EQ(spellNote(70, getSharpBemol({2, major})).text(), "A½");
    EXPECT_EQ(spellNote(70, getSharpBemol({2, minor})).text(), "B¾");
    EXPECT_EQ(GetScaleName(Scale{}.transposed(-3)), "A Major ");
    // 11 + 6 = 17 wraps round to 5, which is F.
    EXPECT_EQ(GetScaleName(Scale{11, minor}.transposed(6)), "F Minor ");
}

}  // namespace
}  // namespace song
