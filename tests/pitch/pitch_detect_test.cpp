// The detector on a screen of its own: a keyboard whose keys the test arms, and a scripted microphone.
#include "pitch/pitch_detect.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/global.h"
#include "app/text/right_to_left.h"
#include "app/text/translation.h"
#include "support/game.h"
#include "support/tones.h"

namespace {

// Members are built in the order of their declaration, so game comes last: it takes data, and its
// callback uses keys, isRunning and detector.
class PitchDetect : public testing::Test {
protected:
    void setUpScreen() {
        // The globals outlive a test, so a language or exitingMode set by one test is wiped here
        // for the next.
        app::global = {};
        app::InitTranslations();
        // The detector asks through this function whether the game runs, so a test pauses it by
        // changing isRunning.
        detector = runtime::create<pitch::oPitchDetect>(0, keys, [this] { return isRunning; });
    }

    // Arms the key as the game would and then names the note to the detector. A true
    // next_same_note announces that the same note follows.
    void await(int note, bool next_same_note = false) {
        keys[note].isTriggerNow = true;
        keys[note].activatedBy = 0;
        detector->set_new_wished_note(note, next_same_note);
    }

    // Hands the sound to the microphone without advancing a frame; the detector gets to it once
    // the game runs.
    void strike(int note) { game.microphone.hear(support::pianoStroke(note)); }

    /// Takes the press as the game does.
    bool isPressedWithin(int note, int frames) {
        if (!game.runUntil([&] { return keys[note].now_fake_press; }, frames)) return false;
        // Both flags are cleared, or the next call would report this press again. After a timeout
        // nothing is cleared and the key stays armed for a later strike.
        keys[note].now_fake_press = keys[note].isTriggerNow = false;
        return true;
    }

    keyboard::Keys keys{keyboard::KeyLabels::plain};
    bool isRunning = true;
    runtime::Handle<pitch::oPitchDetect> detector;
    test::TempFolder data;
    test::Game game{data, [this] { setUpScreen(); }};
};

TEST_F(PitchDetect, PressesTheKeyForItsOwnNoteOnly) {
    await(60);
    strike(64);
    EXPECT_FALSE(isPressedWithin(60, 60));
    strike(60);
    EXPECT_TRUE(isPressedWithin(60, 15));
}

TEST_F(PitchDetect, ARepeatedNoteNeedsASecondStrike) {
    await(69, true);
    strike(69);
    ASSERT_TRUE(isPressedWithin(69, 15));
    // The first strike is still ringing when the note is awaited again, and the ringing alone must
    // not press the key.
    game.run(10);
    await(69);
    EXPECT_FALSE(isPressedWithin(69, 30));
    strike(69);
    EXPECT_TRUE(isPressedWithin(69, 15));
}

TEST_F(PitchDetect, HearsANoteThatWasStruckJustBeforeItWasAwaited) {
    await(60);
    strike(60);
    ASSERT_TRUE(isPressedWithin(60, 15));
    strike(67);
    // Six frames pass before 67 is awaited. The press must then come within a single frame, so it
    // has to rest on sound that was heard earlier.
    game.run(6);
    await(67);
    EXPECT_TRUE(isPressedWithin(67, 1));
}

TEST_F(PitchDetect, JudgesAnEarlyStrikeOnlyOnceABoxOverTheGameIsClosed) {
    await(60);
    strike(60);
    ASSERT_TRUE(isPressedWithin(60, 15));
    strike(67);
    game.run(6);
    // While the flag is set the early strike is held back, not lost: once it is cleared the press
    // follows without another strike.
    app::global.exitingMode = true;
    await(67);
    EXPECT_FALSE(isPressedWithin(67, 1));
    app::global.exitingMode = false;
    EXPECT_TRUE(isPressedWithin(67, 15));
}

TEST_F(PitchDetect, LeavesAKeyAloneThatWasPressedOnTheScreen) {
    await(60);
    game.run();
    // Clearing the trigger stands for a press on the screen. The detector still has 60 as its
    // wished note, so it must look at the key before pressing it.
    keys[60].isTriggerNow = false;
    strike(60);
    EXPECT_FALSE(isPressedWithin(60, 30));
}

TEST_F(PitchDetect, RecordsOnlyWhileTheGameRunsInTheForeground) {
    const auto recordsAfter = [&](int frames) {
        game.run(frames);
        return game.microphone.isOpen();
    };
    EXPECT_TRUE(recordsAfter(1));
    isRunning = false;
    EXPECT_FALSE(recordsAfter(1));
    isRunning = true;
    EXPECT_TRUE(recordsAfter(1));

    game.leave();
    EXPECT_FALSE(recordsAfter(60));
    game.comeBack();
    // Coming back does not open the microphone at once: it stays closed for 20 frames and opens on
    // the 21st.
    EXPECT_FALSE(recordsAfter(20));
    EXPECT_TRUE(recordsAfter(1));

    detector.destroy();
    EXPECT_FALSE(recordsAfter(1));
}

TEST_F(PitchDetect, HearsNothingWhileItsNoticeIsOpen) {
    await(60);
    game.tapObject("oPitchDetect");
    game.run(2);
    EXPECT_TRUE(game.shows("tapping the key"));
    strike(60);
    EXPECT_FALSE(isPressedWithin(60, 20));

    // The second tap closes the notice. The strike made while it was open now leads to the press,
    // with no new one needed.
    game.tapObject("oPitchDetect");
    EXPECT_TRUE(isPressedWithin(60, 15));
    EXPECT_FALSE(game.has("o_message_general"));
}

TEST_F(PitchDetect, ItsNoticeSaysAllItHasToSayInEveryLanguage) {
    const auto texts = app::global.locData.texts();
    const auto notice = std::ranges::find(texts, "we_listen_piano_body", &app::Dictionary::Text::key);
    ASSERT_NE(notice, texts.end());
    for (const app::Language language :
         {app::Language::english, app::Language::hebrew, app::Language::arabic}) {
        app::global.lang_index = language;
        game.tapObject("oPitchDetect");
        game.run(2);
        for (int row = 0; row < notice->rows; ++row) {
            const std::string_view typed = app::global.locData.cell(notice->key, language, row);
            // Hebrew and Arabic are drawn in another order than they are typed, so the typed cell
            // is converted before it is sought on the screen.
            EXPECT_TRUE(game.shows(app::drawingOrder(typed))) << typed;
        }
        // Closes the notice again; otherwise the tap for the next language would close it instead
        // of opening it.
        game.tapObject("oPitchDetect");
        game.run(2);
    }
}

TEST_F(PitchDetect, ReportsAMissingMicrophoneOnceAndTriesAgainAfterAPause) {
    // Stops the game for three frames and lets it run for three, which gives the detector a fresh
    // start at recording.
    const auto pauseAndResume = [&] {
        for (const bool running : {false, true}) {
            isRunning = running;
            game.run(3);
        }
    };
    game.microphone.present = false;
    game.run(3);
    EXPECT_TRUE(game.shows("No microphone"));
    game.tapText(app::getTranslation("btn_got_it_thanks"));

    // The microphone is still missing here, but the player has been told and must not be told
    // again.
    pauseAndResume();
    EXPECT_FALSE(game.shows("No microphone"));
    game.microphone.present = true;
    pauseAndResume();
    EXPECT_TRUE(game.microphone.isOpen());
}

}  // namespace
