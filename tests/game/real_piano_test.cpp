// Whole games on a real piano: a song of the test's own, played into the microphone.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/rooms.h"
#include "app/storage/progress.h"
#include "app/text/translation.h"
#include "runtime/files.h"
#include "song/import/imported_list.h"
#include "support/game.h"
#include "support/midi_builder.h"
#include "support/tones.h"

namespace {

using test::Track;

constexpr int quarter = 480;

class RealPiano : public testing::Test {
protected:
    RealPiano() { game.reachMenu(); }

    // The file is written before it is listed, and listed before it is played. A failed
    // ASSERT_TRUE returns from here without starting the game, yet the test itself goes on.
    void start(const Track& track, std::string_view mode = "piano") {
        ASSERT_TRUE(runtime::files().write(songPath, test::midiFile({track})));
        ASSERT_TRUE(song::listImportedSong({"Study", songPath}));
        game.play(mode, songPath);
        pressStart();
    }

    void pressStart() {
        game.run(10);
        EXPECT_FALSE(game.microphone.isOpen());
        game.tapObject("oStartGame_ZUB");
    }

    std::vector<int> waitingNotes() const {
        std::vector<int> notes;
        for (const auto& key : game.look().keys) {
            if (key.waiting) notes.push_back(key.note);
        }
        return notes;
    }

    /// Strikes the note once its key is the only one to wait, and lets it ring for half a second.
    void strike(int note) {
        ASSERT_TRUE(game.runUntil([&] { return waitingNotes() == std::vector{note}; })) << note;
        game.microphone.hear(support::pianoStroke(note));
        game.run(30);
    }

    bool reachesScore() {
        return game.runUntil([&] { return game.has("oScore"); });
    }

    const std::string songPath = song::importedSongPath(0);
    // Members are built in this order and destroyed in reverse, so the folder exists before the
    // game that takes it and outlives it.
    test::TempFolder data;
    test::Game game{data};
};

TEST_F(RealPiano, ASongPlayedIntoTheMicrophoneStaysSilentAndEarnsItsMedal) {
    const std::vector<int> notes{60, 64, 69, 69, 67, 72};
    start(Track().melody(notes, quarter));
    game.run(30);
    bool isSilent = true;
    // One sample other than zero turns isSilent false for good, because &= never sets it back. The
    // loop looks at it before each stroke, and the listener is taken off before the score, so
    // later sound is not judged.
    game.listener = [&](auto samples) { isSilent &= std::ranges::count(samples, 0) == std::ssize(samples); };
    for (const int note : notes) {
        EXPECT_TRUE(isSilent);
        strike(note);
    }
    game.listener = {};

    ASSERT_TRUE(reachesScore());
    game.run();
    EXPECT_FALSE(game.microphone.isOpen());
    const app::Medals medals = app::read_item_info_achievements_ini(app::Settings{}, songPath).medals;
    EXPECT_GT(medals.realPiano, 0);
    EXPECT_EQ(medals.medium, 0);
}

TEST_F(RealPiano, ARepeatedChordNeedsItsAwaitedNoteStruckAgain) {
    Track chords;
    // Three voices strike together at ticks 0 and 240, which makes the same chord twice before 72
    // at 480. Only the top note, 69, is awaited, and the first stroke must not answer the second
    // chord as well.
    for (const int note : {62, 65, 69}) chords.melody({note, note}, quarter / 2);
    start(chords.note(quarter, 72, quarter));
    strike(69);
    EXPECT_EQ(waitingNotes(), std::vector{69});
    strike(69);
    strike(72);
    EXPECT_TRUE(reachesScore());
}

TEST_F(RealPiano, TheAwaitedNoteFollowsEachTransposition) {
    start(Track().melody({60, 67}, quarter));
    ASSERT_TRUE(game.runUntil([&] { return !waitingNotes().empty(); }));
    // The labels count whole tones, and the second choice replaces the first: (+2) moves 60 to 64
    // and 67 to 71, whereas adding both would give 66 and 73.
    for (const std::string_view tones : {"(+1)", "(+2)"}) {
        game.leave();
        game.comeBack();
        game.run(5);
        EXPECT_FALSE(game.microphone.isOpen());
        game.tapObject("oTransposeScale");
        game.tapText(tones);
        game.run(60);
        game.tapObject("oPauseGame_ZUB");
        game.run(5);
    }
    strike(64);
    strike(71);
    EXPECT_TRUE(reachesScore());
}

TEST_F(RealPiano, LeavingClosesTheMicrophoneAndOtherLevelsNeverOpenIt) {
    start(Track().melody({69, 69, 60}, quarter));
    strike(69);
    EXPECT_TRUE(game.microphone.isOpen());
    app::roomChange(app::roomChangeMenu);
    game.run(10);
    EXPECT_FALSE(game.microphone.isOpen());

    // The same song in another mode shows that the mode decides: the microphone stays closed even
    // with the game under way.
    game.play("practice", songPath);
    pressStart();
    game.run(60);
    EXPECT_FALSE(game.microphone.isOpen());
}

TEST_F(RealPiano, WithoutAMicrophoneTheSongIsPlayedByTouch) {
    game.microphone.present = false;
    start(Track().melody({60, 64}, quarter));
    ASSERT_TRUE(game.runUntil([&] { return game.shows("No microphone"); }));
    game.tapText(app::getTranslation("btn_got_it_thanks"));

    for (const int note : {60, 64}) {
        ASSERT_TRUE(game.runUntil([&] { return waitingNotes() == std::vector{note}; }));
        const auto keys = game.look().keys;
        // The search cannot miss: the wait above has just found this note among the keys and no
        // frame has run since, so the result is dereferenced without a check.
        game.tap(std::ranges::find(keys, note, &replay::Look::Key::note)->at);
    }
    EXPECT_TRUE(reachesScore());
}

}  // namespace
