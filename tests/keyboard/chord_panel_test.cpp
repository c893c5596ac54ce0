/*
 * Feeds chords to the oChords panel and checks the name it spells out and the keys it lights. The
 * first test creates the panel by itself in an otherwise empty game and drives nextChord directly.
 * The second lets a song's chord channel drive it through a restart, two changes of key and the
 * options screen. Both read the lit keys back through litKeys.
 */
#include "keyboard/chord_panel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "game/game_fixture.h"
#include "runtime/engine.h"
#include "runtime/files.h"

namespace keyboard {
namespace {

using song::Spelling;
using testing::ElementsAreArray;

// The keys are scanned upwards, so the result is ascending whatever the order of the chord's
// tones. An expected list may therefore begin below the root.
std::vector<int> litKeys(const oChords& chords) {
    std::vector<int> lit;
    for (int key = 0; key <= oChords::lastChordKey; ++key) {
        if (chords.chordNote[key].isPlayed) lit.push_back(key);
    }
    return lit;
}

TEST(ChordPanel, NamesTheRootInTheKeysSpellingAndLightsTheChordWithinItsKeyboard) {
    test::TempFolder data;
    test::Game game(data, [] {});
    oChords& chords = runtime::create<oChords>(0, oChords::Host{});
    const struct {
        Spelling spelling;
        int pitchClass;
        int velocity;
        std::string note, suffix, type;
        std::vector<int> lit;
    } cases[] = {
        {Spelling::sharp, 1, 10, "C", "½", "", {13, 17, 20}},
        {Spelling::bemol, 1, 10, "D", "¾", "", {13, 17, 20}},
        {Spelling::bemol, 10, 20, "B", "¾", "m", {10, 13, 17}},
        {Spelling::sharp, 10, 20, "A", "½", "m", {10, 13, 17}},
        {Spelling::sharp, 0, 40, "C", "", "7", {12, 16, 19, 22}},
        // Its seventh would pass the top, so it comes an octave down.
        {Spelling::bemol, 4, 127, "E", "", "sus4", {16, 21, 23}},
        {Spelling::sharp, 4, 60, "E", "", "maj7", {15, 16, 20, 23}},
        {Spelling::sharp, 11, 85, "B", "", "dim", {11, 14, 17}},
    };
    // The velocity selects the kind of chord: 10 gives major, 20 minor, 40 the seventh. For E with
    // maj7 the root is key 16, and its seventh would be 27, so it lights at 15 and heads the list.
    for (const auto& c : cases) {
        chords.nextChord(c.spelling, c.pitchClass, c.velocity);
        EXPECT_EQ(std::tie(chords.note, chords.suffix, chords.type), std::tie(c.note, c.suffix, c.type));
        EXPECT_THAT(litKeys(chords), ElementsAreArray(c.lit)) << chords.note << chords.type;
    }
}

class ChordPanelInAGame : public test::GameTest {};

/// Where the pictures of the panel go: a folder of the caller's choice, else the test's own.
std::string shotPath(const test::TempFolder& data, const std::string& name) {
    // getenv returns null when the variable is unset, and then the test's temporary folder takes
    // the picture.
    const char* folder = std::getenv("QUORVEL_SHOT_FOLDER");
    return (folder ? std::string(folder) : data.path()) + "/" + name;
}

TEST_F(ChordPanelInAGame, ShowsTheChordChannelTransposedAndGoesBlankWhenTheKeyChanges) {
    test::Track song = test::Track().melody(scaleNotes, quarter);
    constexpr int minor = 20;
    test::FallingGame game(data, "watch",
                           test::midiFile({song.note(0, 50, 4 * quarter, song::chordChannel, minor)}));
    // The panel comes with the screen, here with the screen that a restart makes.
    song::global.hasChords = true;
    game.tapObject("oRestart");
    game.tapText("Restart");
    game.run();
    // The panel is looked up only after the restart, and the assertion guards the dereference that
    // follows.
    ASSERT_TRUE(runtime::find<oChords>());
    const oChords& chords = *runtime::find<oChords>();

    // Before any chord, a transposition leaves the panel's title as it is.
    game.tapText("Transpose!");
    game.tapText("(+1)");
    game.run(20);
    EXPECT_EQ(chords.note, "Chords");

    game.start();
    EXPECT_TRUE(game.shows("Chords"));
    // The song's chord is note 50 with the velocity for minor, D minor. After the change of key it
    // is expected two semitones higher, as Em. Note 52 is then the one that must have no voice, as
    // the chord channel is shown and not heard.
    ASSERT_TRUE(game.runUntil([&] { return chords.hasShownChord(); }));
    EXPECT_EQ(chords.note + chords.suffix + chords.type, "Em");
    EXPECT_THAT(litKeys(chords), ElementsAreArray({16, 19, 23}));
    EXPECT_EQ(game.scene().voices.soundOf(song::chordChannel, 52), runtime::SoundId::none);
    game.run();
    EXPECT_TRUE(game.shows("Em"));
    const std::string path = shotPath(data, "chord-panel.png");
    game.shot(path);
    // A missing file counts as an empty one here, so both fail the test.
    EXPECT_FALSE(runtime::readFile(path).value_or("").empty());

    game.openOptions();
    EXPECT_FALSE(game.shows("Em")) << "the panel covers the options";
    game.tapText("Transpose!");
    game.tapText(" Original ");
    game.run(20);
    // The new key clears the old chord's name and lights instead of renaming it.
    EXPECT_EQ(chords.note + chords.suffix + chords.type, "");
    EXPECT_THAT(litKeys(chords), testing::IsEmpty());
}

}  // namespace
}  // namespace keyboard
