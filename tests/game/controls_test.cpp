// The game's buttons, bars and lists, and what a game does when its song cannot be played.
#include "app/global.h"
#include "game/game_fixture.h"
#include "keyboard/global.h"
#include "song/import/imported_list.h"

namespace test {
namespace {

using runtime::Key;
using testing::ElementsAre;

// GoogleTest builds a new fixture for each test, so no two tests share a data folder.
class Controls : public GameTest {
protected:
    static std::string trio() {
        Track track;
        // Each channel repeats one note eight times, 55, 62 and 69 for channels 1, 2 and 3, so the
        // first tile's note tells which part is being played.
        for (const int channel : {1, 2, 3}) track.melody(std::vector(8, 48 + 7 * channel), quarter, channel);
        return midiFile({track.program(0, 41, 3)});
    }
};

TEST_F(Controls, BackPausesAndThenLeavesAndTheBackgroundOpensTheOptions) {
    FallingGame game(data, "watch", scale());
    game.start();
    game.leave();
    game.run(5);
    game.comeBack();
    game.run(5);
    EXPECT_TRUE(game.shows("Transpose!"));
    game.tapPause();
    EXPECT_FALSE(game.has("oRestart"));

    game.key(Key::Backspace);
    game.run(2);
    // The position is read two frames after the key, once the pause has taken hold, and must then
    // stand still for ten more.
    const double pausedAt = position();
    game.run(10);
    EXPECT_EQ(position(), pausedAt);
    game.key(Key::Backspace);
    game.run(2);
    EXPECT_EQ(game.screen(), app::rm_MENU_LANDSCAPE);
}

TEST_F(Controls, TheRestartBoxKeepsItsTouchesToItself) {
    FallingGame game(data, "practice", scale());
    // Manual is set beforehand so that a tap that got through to the automatic camera's button
    // would show as a change of type.
    keyboard::global.camera_type = keyboard::CameraType::cameraManual;
    game.run();
    // The button's place is measured before the box opens, to be tapped while the box lies over
    // it.
    const runtime::Point automaticCamera = game.objectBox("cam_zub").centre();
    game.tapObject("oRestart");
    for (const runtime::Point below :
         {runtime::Point{40, 40}, {1300, 300}, {1700, 300}, {960, 810}, automaticCamera})
        game.tap(below);
    game.tap({1000, 640});  // "Cancel", over the start button
    game.run(3);
    // One check for each control that the taps could have reached: the start button, the camera
    // type, the speed slider and the transpose list.
    EXPECT_TRUE(game.has("oStartGame_ZUB"));
    EXPECT_EQ(keyboard::global.camera_type, keyboard::CameraType::cameraManual);
    EXPECT_TRUE(game.shows("80%"));
    EXPECT_TRUE(game.shows("Transpose!"));

    game.start();
    game.run(30);
    game.tapPause();
    game.tapObject("oRestart");
    game.tapText("Restart");
    game.run();
    EXPECT_TRUE(game.has("oStartGame_ZUB"));
    // Thirty frames of play had moved the song on, so a zero here shows that the restart began it
    // anew.
    EXPECT_EQ(position(), 0);
}

TEST_F(Controls, AStartUnderTheRestartQuestionTakesTheQuestionAway) {
    // Space starts the song a frame later, while the icon's press has opened the question.
    FallingGame game(data, "practice", scale());
    game.key(Key::Space);
    // The key and the touch are both given before the next frame runs, so the game meets them
    // together; the finger lifts only a frame later.
    game.down(0, game.objectBox("oRestart").centre());
    game.run();
    game.up(0);
    game.run(2);
    EXPECT_FALSE(game.shows("Cancel"));

    // The first Back pauses and the second leaves, which works only if the vanished question no
    // longer holds the input.
    game.key(Key::Backspace);
    game.run(2);
    game.key(Key::Backspace);
    game.run(2);
    EXPECT_EQ(game.screen(), app::rm_MENU_LANDSCAPE) << "Back was locked out";
}

TEST_F(Controls, TheSpeedStaysWithinItsBoundsAndAboveZero) {
    FallingGame game(data, "practice", scale(), Kind::desktop);
    // The drag starts near the handle's place at 80 % and ends far to the left, so the speed stops
    // at the slider's lowest value.
    game.drag({980, 300}, {500, 300});
    EXPECT_TRUE(game.shows("15%"));
    game.start();
    game.tapText("-");
    EXPECT_TRUE(game.shows("15%"));
    game.tapText("+");
    // One tap on the button adds 0.05, from 0.15 to 0.2.
    EXPECT_DOUBLE_EQ(song::global.speedListen, 0.2);

    game.key(Key::Down);
    game.run(2);
    // An arrow key steps by 0.4, which would take 0.2 below zero; the lower bound holds it at
    // 0.15.
    EXPECT_DOUBLE_EQ(song::global.speedListen, 0.15);
    // Four steps up from 0.15 pass 0.55, 0.95 and 1.35, and the fourth would reach 1.75 but stops
    // at 1.5.
    for (int press = 0; press < 4; ++press) {
        game.key(Key::Up);
        game.run(2);
    }
    EXPECT_DOUBLE_EQ(song::global.speedListen, 1.5);
}

TEST_F(Controls, APendingTranspositionTakesEffectAtTheStartAndOnResuming) {
    FallingGame game(data, "practice", scale());
    game.tapText("Transpose!");
    game.tapText("(+1)");
    game.start();
    game.run(5);
    // The list counts in whole tones, so +1 raises the opening 60 by two semitones to 62.
    EXPECT_THAT(game.waitingNotes(), ElementsAre(62));

    game.openOptions();
    EXPECT_TRUE(game.shows("Scale: D Major"));
    EXPECT_TRUE(game.shows("(Transposed +1)"));
    game.tapText("Transpose!");
    game.tapText("(-1.5)");
    // A tap beside the list closes it; the new shift is still pending until the pause ends.
    game.tap({300, 200});
    game.tapPause();
    // The shift counts from the song's own notes and replaces the earlier one: 60 - 3 is 57, where
    // adding to the 62 would give 59.
    EXPECT_THAT(game.waitingNotes(), ElementsAre(57));
    EXPECT_EQ(song::global.transpose_shift, -3);
}

TEST_F(Controls, AShiftThatLeavesTheKeyboardIsRefusedAndClosingTheListGivesTheKeysBack) {
    // The top note is 107, and a whole tone up would make it 109, one past the piano's highest
    // key, 108.
    FallingGame game(data, "watch", midiFile({Track().melody({100, 102, 104, 105, 107}, quarter)}));
    game.start();
    game.openOptions();
    game.tapText("Transpose!");
    game.tapText("(+1)");
    game.run(20);
    EXPECT_EQ(song::global.transpose_shift, 0);

    game.tap({300, 200});
    // The finger stays down while the key is read. Key 96 is not in the tune, so only this touch
    // can have pressed it.
    game.down(0, game.placeOfKey(96));
    game.run();
    EXPECT_TRUE(game.scene().keys()[96].isPlayed);
}

TEST_F(Controls, TheDrumsHoldNoShiftBack) {
    Track song = Track().melody({60, 62, 64}, quarter);
    // Five semitones down would take the drum note 22 to 17, below the piano's lowest key, 21, but
    // a drum note names a sound and not a key. The melody stays well within range.
    FallingGame game(data, "watch", midiFile({song.note(0, 22, quarter, song::drumChannel)}));
    game.tapText("Transpose!");
    game.tapText("(-2.5)");
    game.run(20);
    EXPECT_EQ(song::global.transpose_shift, -5);
    EXPECT_TRUE(game.shows("(Transposed -2.5)"));
}

TEST_F(Controls, TheHandsButtonSwitchesThePlayedPartAndItsBoxesTheInstrument) {
    FallingGame game(data, "practice", midiFile({duetWithRest()}));
    // The first tap picks the left hand, which opens on 48, and the second the right hand, which
    // opens on 60.
    for (const int firstNote : {48, 60}) {
        game.tapObject("oTwoHands");
        game.run(10);
        EXPECT_EQ(game.scene().strip[0].noteOfSection, firstNote);
    }
    game.tapText("Left hand: Piano");
    game.tapText("Cello");
    game.run(25);
    EXPECT_TRUE(game.shows("Left hand: Cello"));
    // Only the left hand's box was used, so the right hand must keep its piano.
    EXPECT_TRUE(game.shows("Right hand: Piano"));
}

TEST_F(Controls, TheChannelListPicksAPartAndIsClosedByTheStart) {
    FallingGame game(data, "practice", trio());
    game.tapText("Change!");
    // In practice one part is played, and the list must not offer all of them together.
    EXPECT_FALSE(game.shows("[All Instruments]"));
    game.tapText("Channel 3:");
    game.run(20);
    EXPECT_TRUE(game.shows("Instrument: Violin"));
    // The 69 is the note that trio() gives to channel 3.
    EXPECT_EQ(game.scene().strip[0].noteOfSection, 69);

    game.tapText("Change!");
    game.key(Key::Space);
    game.run(3);
    game.openOptions();
    // The button's label is back in the options, so the start has closed the list that was left
    // open.
    EXPECT_TRUE(game.shows("Change!"));
}

TEST_F(Controls, TheZoomButtonWorksUpToTheLastNote) {
    FallingGame game(data, "practice", midiFile({Track().melody({60, 62, 64, 65, 67}, quarter)}));
    game.start();
    for (const int note : {60, 62, 64, 65}) {
        // Each key is tapped only once its note is the one awaited. After four of the five, only
        // the 67 is left when the zoom button is tapped.
        ASSERT_TRUE(game.runUntil([&] { return game.waitingNotes() == std::vector{note}; }));
        game.tapKey(note);
    }
    const double before = game.scene().camera.cameraWidth();
    game.tapObject("oFullRange");
    EXPECT_GT(game.scene().camera.cameraWidth(), before);
    EXPECT_TRUE(game.playToScore());
}

TEST_F(Controls, EndNowOpensOneScoreScreen) {
    FallingGame game(data, "practice", scale(), Kind::desktop);
    game.start();
    game.key(Key::E);
    game.run(2);
    game.tapText("END NOW");
    // A hundred frames give a second score screen time to appear, so the count below would catch
    // it.
    game.run(100);
    const auto objects = game.look().objects;
    EXPECT_EQ(std::ranges::count(objects, "oScore", &replay::Look::Object::name), 1);
    EXPECT_TRUE(game.scene().state.hasRunOut);
}

TEST_F(Controls, ASongThatCannotBeSetUpSaysSoOnceAndLeadsBackToTheMenu) {
    FallingGame game(data, "practice", scale());
    song::global.channelForGame = 5;  // which has no note
    app::roomChange(app::roomChangeGame);
    game.run(2);
    EXPECT_EQ(game.screen(), app::rm_MENU_LANDSCAPE);
    EXPECT_EQ(game.look().dialog, "This song could not be loaded.");

    // Answering the first dialog clears it away, so the one counted below belongs to the
    // unreadable file alone.
    game.answer(true);
    data.write(song::importedSongPath(0), "no song at all");
    game.play("watch", song::importedSongPath(0));
    game.run(2);
    EXPECT_EQ(game.screen(), app::rm_MENU_LANDSCAPE);
    // This must stop the test on failure, because front() on an empty list is undefined.
    ASSERT_EQ(game.dialogs.unanswered.size(), 1u);
    EXPECT_EQ(game.dialogs.unanswered.front().text, "This song could not be loaded.");
}

}  // namespace
}  // namespace test
