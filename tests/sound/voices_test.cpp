/*
 * Plays notes through the song's voices and the player's keys, and checks gains, voice counts and
 * recorded sound. One owner object holds both kinds of voices and hands them the mixer's notices.
 * Tests start or release notes on it and then run frames, since fades and the pedal need frames to
 * take effect. The piano serves as the bank that decays, the organ as the one that sustains.
 */
#include <gtest/gtest.h>

#include "runtime/audio/effects.h"
#include "sound/free_play_voices.h"
#include "sound/global.h"
#include "sound/song_voices.h"
#include "support/game.h"
#include "support/sound.h"

namespace sound {
namespace {

using runtime::mixer;

constexpr BankId organ = 19;

struct Owner : runtime::Object {
    Owner() : Object("owner") {}

    void audioPlayback(const runtime::BufferPlayed& notice) override {
        song.audioPlayback(notice);
        keys.audioPlayback(notice);
    }

    SongVoices song{*this};
    FreePlayVoices keys;
};

class VoicesTest : public testing::Test {
protected:
    VoicesTest() {
        test::loadBanks();
        voicing.originalProgram.fill(pianoBank);
        voicing.originalProgram[2] = organ;
    }

    SoundId play(int note, int channel = 1, double velocity = 100) {
        return owner->song.playNote({note, velocity, channel}, voicing);
    }
    double startGain(int note, int channel, double velocity) {
        return mixer().gain(play(note, channel, velocity));
    }
    void release(int note, int channel = 1) {
        owner->song.releaseNote(channel, note, voicing.originalProgram[channel], 10);
    }
    void run(int frames) { game.record(frames); }

    SongVoicing voicing{.minVolume = 50, .maxVolume = 100};
    // Must stand before the game, whose construction runs the set-up that fills it; declared
    // later, its null would overwrite the pointer.
    Owner* owner = nullptr;
    test::TempFolder data;
    test::Game game{data, [this] { owner = &runtime::create<Owner>(0); }};
};

TEST_F(VoicesTest, TheGainFollowsVelocityBankAndPedal) {
    // The song's range of 50 to 100 is stretched to 30 to 105, so its loudest note counts as 105
    // and its softest as 30. The piano scales this by 0.6, the organ by 0.9.
    EXPECT_NEAR(startGain(60, 1, 100), 105.0 / 127 * 0.6, 1e-9);
    EXPECT_NEAR(startGain(60, 2, 50), 30.0 / 127 * 0.9, 1e-9);
    owner->song.pedal_On = true;
    // With the pedal down, piano key 59 starts softer than 60, while the organ's two keys stay
    // equal.
    EXPECT_NEAR(startGain(59, 1, 100) / startGain(60, 1, 100), 0.68, 1e-9);
    EXPECT_NEAR(startGain(59, 2, 100) / startGain(60, 2, 100), 1, 1e-9);
    // Equal limits leave no range to stretch, so the velocity counts as it stands.
    voicing.minVolume = 100;
    EXPECT_NEAR(startGain(60, 1, 100), 100.0 / 127 * 0.6, 1e-9) << "a song of one velocity";
}

TEST_F(VoicesTest, TheSongDecidesTheBankOrKeepsSilent) {
    EXPECT_EQ(voicing.bankOf(drumChannel), percussionBank);
    voicing.splitted_to_piano = true;
    EXPECT_EQ(voicing.bankOf(2), pianoBank);
    voicing.pitchDetection = true;
    play(60);
    EXPECT_EQ(mixer().voiceCount(), 0);
}

TEST_F(VoicesTest, ARestruckNoteReplacesTheOldOneButALeadingNoteIsNotRecorded) {
    const SoundId first = play(60);
    const SoundId second = owner->song.playNote({60, 100, 1, 7}, voicing);
    run(1);
    EXPECT_EQ(mixer().gain(first), 0);
    EXPECT_GT(mixer().gain(second), 0);
    // The leading note leaves the entry for channel 1 and key 60 alone, which keeps the sound and
    // tile of the note before.
    owner->song.playNote({.note = 60, .velocity = 100, .channel = 1, .tile = 8, .isLeading = true}, voicing);
    EXPECT_EQ(owner->song.soundOf(1, 60), second);
    EXPECT_EQ(owner->song.tileOf(1, 60), 7);
}

TEST_F(VoicesTest, ThePedalHoldsOnlyDecayingNotesAndOnlyOnceItHasTakenHold) {
    const SoundId early = play(60);
    const SoundId held = play(62);
    const SoundId sustained = play(64, 2);
    owner->song.pressPedal();
    // Two frames after the press, a release still ends key 60; one frame later the pedal has taken
    // hold and key 62 sounds on. The organ's key 64 ends all the same.
    run(2);
    release(60);
    run(1);
    release(62);
    release(64, 2);
    run(2);
    EXPECT_EQ(mixer().gain(early), 0);
    EXPECT_GT(mixer().gain(held), 0);
    EXPECT_EQ(mixer().gain(sustained), 0);

    // A press that is taken back at once still lets go of what the pedal held.
    owner->song.pressPedal();
    owner->song.releasePedal();
    run(5);
    EXPECT_EQ(mixer().gain(held), 0);
    EXPECT_FALSE(owner->song.pedal_On);
}

TEST_F(VoicesTest, OnlyASustainedVoiceLastsUntilItIsFaded) {
    play(60);
    play(38, drumChannel);
    const SoundId sustained = play(60, 2);
    // By then the piano and drum notes have run out by themselves, while the organ note needs its
    // release.
    run(6 * 60);
    EXPECT_EQ(mixer().voiceCount(), 1);
    EXPECT_TRUE(mixer().isPlaying(sustained));
    release(60, 2);
    run(90);
    EXPECT_EQ(mixer().voiceCount(), 0);
}

TEST_F(VoicesTest, TheMissChordOutlastsWhatItSilences) {
    play(60, 2);
    owner->keys.channelUpdateNewSound(0, 72);
    owner->song.failSound();
    run(13);
    // The chord is heard within frames 14 to 72 and is over in the 73rd, where the unreleased
    // organ note would still sound had it not been silenced.
    EXPECT_GT(test::peakOf(game.record(59)), 100);
    EXPECT_EQ(test::peakOf(game.record(1)), 0);
}

TEST_F(VoicesTest, EachFingerHasItsOwnVoiceAndLeavesNoneBehind) {
    owner->keys.program_instrument = organ;
    owner->keys.channelUpdateNewSound(0, 60);
    owner->keys.channelUpdateNewSound(1, 60);
    owner->keys.channelUpdateNewSound(1, 62);
    owner->keys.fade_practice_note(0);
    // The organ sustains, so a voice left behind when finger 1 moved from 60 to 62 would still be
    // counted.
    run(120);
    EXPECT_EQ(mixer().voiceCount(), 1);
}

TEST_F(VoicesTest, APickBetweenLoopingAndOneShotBanksEndsTheHeldVoice) {
    for (const auto& [held, picked] :
         {std::pair(percussionBank, pianoBank), std::pair(organ, percussionBank)}) {
        owner->keys.program_instrument = held;
        owner->keys.channelUpdateNewSound(0, 60);
        owner->keys.program_instrument = picked;
        // No key follows the pick, so the held voice has to end without a new press.
        run(120);
        EXPECT_EQ(mixer().voiceCount(), 0) << held;
    }
}

TEST_F(VoicesTest, AnOwnersEndFreesItsVoices) {
    play(60, 2);
    owner->destroy();
    run(2);
    EXPECT_EQ(mixer().voiceCount(), 0);
    // The globals must not outlive the owner, whose voices they point at.
    EXPECT_EQ(global.songVoices, nullptr);
    EXPECT_EQ(global.freePlayVoices, nullptr);
}

TEST_F(VoicesTest, EveryEffectSoundsAndEnds) {
    using enum runtime::Effect;
    for (const runtime::Effect effect : {mouseClick, failed, applause, collectCoin}) {
        runtime::playEffect(effect);
        EXPECT_GT(test::peakOf(game.record(5 * 60)), 3000);
        EXPECT_EQ(mixer().voiceCount(), 0);
    }
}

}  // namespace
}  // namespace sound
