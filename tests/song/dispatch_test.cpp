/*
 * Checks what a song's MIDI records do once dispatched: the voices they start and stop, the pedal,
 * the speed and the chord panel. Tests send records through messageMidi and then ask the voices or
 * the mixer for the result. The settings in global are read at dispatch, so a test sets them
 * before it sends the record.
 */
#include "song/dispatch.h"

#include "runtime/audio/mixer.h"
#include "song/song_fixture.h"
#include "sound/registry.h"

namespace song {
namespace {

using enum EventType;
using runtime::SoundId;

// SongVoices is built on a runtime object, so the tests give it this otherwise bare one.
struct Controller : runtime::Object {
    Controller() : Object("controller") {}
    sound::SongVoices voices{*this};
};

class Dispatching : public SongFixture {
protected:
    // The program table has to be filled before the first note is struck; this runs ahead of each
    // test's body.
    Dispatching() { sound::create_array2D_program_data(); }

    SoundId strike(int note, int channel = 1, FiringTile tile = {}) {
        dispatch.messageMidi({0, eventNoteOn, channel, note, 80}, tile);
        // Voices are filed under the key that sounds, not the one written. After a transposition
        // this lookup misses, which is why the test of the top key asks for 108 itself.
        return voices.soundOf(channel, std::min(note, highestKey));
    }
    void release(int note, FiringTile tile = {}) {
        dispatch.messageMidi({0, eventNoteOff, 1, note, 0}, tile);
    }
    void pedal(int value) { dispatch.messageMidi({0, eventControl, 1, sustainPedal, value}, {}); }

    /// Once every fade has had its time.
    bool sounds(SoundId voice) {
        // Asking moves the game on by five steps, so the order of these questions matters within a
        // test.
        game.run(5);
        return runtime::mixer().gain(voice) > 0;
    }

    // This must stay above dispatch, which is built from it, because members are initialised in
    // the order they are declared.
    sound::SongVoices& voices = runtime::create<Controller>(0).voices;
    Dispatch dispatch{voices, {.isKeyHeld = [](int note) { return note == 90; }}};
};

TEST_F(Dispatching, TransposesAllButTheDrumsAndStaysOnTheKeyboard) {
    global.transpose_shift = 2;
    // 107 + 2 = 109 lies past the top key and starts no voice, while 106 + 2 = 108 just fits. The
    // release below is transposed the same way and so finds its note.
    strike(107);
    EXPECT_EQ(runtime::mixer().voiceCount(), 0);
    EXPECT_TRUE(sounds(strike(38, drumChannel)));

    strike(106);
    const SoundId top = voices.soundOf(1, 108);
    EXPECT_TRUE(sounds(top));
    release(106);
    EXPECT_FALSE(sounds(top));
}

TEST_F(Dispatching, LeavesOutAHeldKeyAndTheDrumsOfTheTilesGame) {
    strike(90);
    Dispatch(voices, {.playsDrums = false}).messageMidi({0, eventNoteOn, drumChannel, 38, 80}, {});
    EXPECT_EQ(runtime::mixer().voiceCount(), 0);
}

TEST_F(Dispatching, AnOverlappingTileDoesNotEndALaterTilesNote) {
    const SoundId later = strike(60, 1, {.myID = 6}), earlier = strike(62, 1, {.myID = 3});
    // Tile 4 ends the note struck by tile 3 but not the one struck by tile 6, since an overlapping
    // tile leaves the notes of higher numbers alone.
    for (const int note : {60, 62}) release(note, {.myID = 4, .isOverlapping = true});
    EXPECT_TRUE(sounds(later));
    EXPECT_FALSE(sounds(earlier));
}

TEST_F(Dispatching, ThePedalHoldsNotesUntilItRises) {
    pedal(127);
    const SoundId voice = strike(60);
    game.run(4);
    release(60);
    EXPECT_TRUE(sounds(voice));
    pedal(0);
    EXPECT_FALSE(sounds(voice));
}

TEST_F(Dispatching, ThePedalStaysUpAfterAQuickRiseAndWhereTheSongForbidsIt) {
    // The three values arrive with no game step between them, so the final 0 must win over the
    // earlier 90.
    for (const int value : {90, 40, 0}) pedal(value);
    // Controller 7 is the channel volume; its 127 must not be taken for a pressed pedal.
    dispatch.messageMidi({0, eventControl, 1, 7, 127}, {});
    global.allowPedal = false;
    pedal(127);
    game.run(5);
    EXPECT_FALSE(voices.pedal_On);
}

TEST_F(Dispatching, ATempoRecordChangesTheSpeedWhereTheSongAllowsIt) {
    global.songSpeed = global.songSpeed_origin = 24;
    for (const bool useTempo : {false, true}) {
        global.useTempo = useTempo;
        dispatch.messageMidi({0, eventTempo, -1, -1, 600'000}, {});
        // A quarter note of 600,000 microseconds is 100 beats a minute, and 24 × 100 / 120 = 20.
        EXPECT_DOUBLE_EQ(global.songSpeed, useTempo ? 20 : 24);
    }
}

TEST_F(Dispatching, TheChordChannelShowsItsChordInPlaceOfItsNoteWhereThePanelAsksForIt) {
    struct Shown {
        Spelling spelling;
        int pitchClass;
        int velocity;
        bool operator==(const Shown&) const = default;
    };
    std::vector<Shown> shown;
    // The callback writes into shown by reference, so the list has to be emptied before each case.
    const Dispatch withPanel{voices, {.nextChord = [&shown](Spelling spelling, int pitchClass, int velocity) {
                                 shown.push_back({spelling, pitchClass, velocity});
                             }}};
    const struct {
        bool hasChords;
        int channel;
        app::GameLevel level;
        bool pitchDetection;
        bool isFallingNoteGame;
        bool isPlayed;
        bool isShown;
    } cases[] = {
        {true, chordChannel, app::levelPractice, false, true, false, true},
        {true, chordChannel, app::levelWatch, true, true, false, false},
        {true, chordChannel, app::levelMaster, false, true, true, false},
        {true, chordChannel + 1, app::levelPractice, false, true, true, false},
        {true, chordChannel, app::levelTilesEasy, false, false, true, false},
        {false, chordChannel, app::levelPractice, false, true, true, false},
    };
    global.transpose_shift = 2;
    global.sharp_or_bemol = Spelling::bemol;
    for (const auto& c : cases) {
        global.hasChords = c.hasChords;
        app::global.currentGameLevel = c.level;
        app::global.pitchDetection = c.pitchDetection;
        shown.clear();
        Dispatch played = c.isFallingNoteGame ? withPanel : dispatch;
        played.messageMidi({0, eventNoteOn, c.channel, 59, 90}, {});
        // Note 59 is transposed to 61, and 61 modulo 12 is pitch class 1. The velocity passes
        // through unchanged.
        const std::vector<Shown> expected =
            c.isShown ? std::vector{Shown{Spelling::bemol, 1, 90}} : std::vector<Shown>{};
        EXPECT_EQ(shown, expected) << c.channel << " " << static_cast<int>(c.level);
        // In real-piano mode the game plays nothing of the song in any case.
        if (!c.pitchDetection) {
            EXPECT_EQ(voices.soundOf(c.channel, 61) != SoundId::none, c.isPlayed)
                << c.channel << " " << static_cast<int>(c.level);
        }
        // The note is ended and its fade run out, so that a voice left on key 61 can't answer for
        // the next case.
        played.messageMidi({0, eventNoteOff, c.channel, 59, 0}, {});
        game.run(5);
    }
}

}  // namespace
}  // namespace song
