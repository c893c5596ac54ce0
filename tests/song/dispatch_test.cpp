#include "song/dispatch.h"

#include "runtime/audio/mixer.h"
#include "song/song_fixture.h"
#include "sound/registry.h"

namespace song {
namespace {

using enum EventType;
using runtime::SoundId;

struct Controller : runtime::Object {
    Controller() : Object("controller") {}
    sound::SongVoices voices{*this};
};

class Dispatching : public SongFixture {
protected:
    Dispatching() { sound::create_array2D_program_data(); }

    SoundId strike(int note, int channel = 1, FiringTile tile = {}) {
        dispatch.messageMidi({0, eventNoteOn, channel, note, 80}, tile);
        return voices.soundOf(channel, std::min(note, highestKey));
    }
    void release(int note, FiringTile tile = {}) {
        dispatch.messageMidi({0, eventNoteOff, 1, note, 0}, tile);
    }
    void pedal(int value) { dispatch.messageMidi({0, eventControl, 1, sustainPedal, value}, {}); }

    /// Once every fade has had its time.
    bool sounds(SoundId voice) {
        game.run(5);
        return runtime::mixer().gain(voice) > 0;
    }

    sound::SongVoices& voices = runtime::create<Controller>(0).voices;
    Dispatch dispatch{voices, {.isKeyHeld = [](int note) { return note == 90; }}};
};

TEST_F(Dispatching, TransposesAllButTheDrumsAndStaysOnTheKeyboard) {
    global.transpose_shift = 2;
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
    for (const int value : {90, 40, 0}) pedal(value);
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
        EXPECT_DOUBLE_EQ(global.songSpeed, useTempo ? 20 : 24);
    }
}

}  // namespace
}  // namespace song
