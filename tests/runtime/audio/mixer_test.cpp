/*
 * Plays short made-up sounds through the mixer and checks the samples that come out. A test gives
 * orders such as play, setGain and stop, then renders blocks, in which those orders become
 * audible. Notices about finished buffers travel the other way and are counted when the mixer is
 * polled. Apart from the last test, which renders on a thread of its own, everything runs in step
 * on one thread, so exact values can be expected.
 */
#include "runtime/audio/mixer.h"

#include <gmock/gmock.h>

#include <numbers>
#include <thread>

#include "support/sound.h"

namespace runtime {
namespace {

using test::listen;
using testing::ElementsAre;

std::shared_ptr<const SoundBuffers> buffersOf(Pcm intro, Pcm loop = {}, int sampleRate = mixerSampleRate) {
    return std::make_shared<const SoundBuffers>(SoundBuffers{std::move(intro), std::move(loop), sampleRate});
}

class MixerTest : public testing::Test {
protected:
    Pcm render(std::size_t samples) {
        // listen takes seconds, so the sample count is divided by the rate.
        return listen(mixer, static_cast<double>(samples) / mixerSampleRate,
                      [this](const auto&) { ++notices; });
    }

    Mixer mixer;
    int notices = 0;
    // A constant loop shows the gain directly: a gain of 0.5 is heard as 5000.
    const std::shared_ptr<const SoundBuffers> steady = buffersOf({}, Pcm(100, 10'000));
};

TEST_F(MixerTest, InterpolatesAcrossTheSeamsAndReportsEveryBuffer) {
    // At half the mixer's rate every second output lies between two samples: 150 joins the intro
    // to the loop, and 300 after 400 joins the loop's end to its start. Twelve outputs use up six
    // samples, which is the intro and two loops.
    mixer.play(buffersOf({0, 100}, {200, 400}, mixerSampleRate / 2), {.postsNotices = true});
    EXPECT_THAT(render(12), ElementsAre(0, 50, 100, 150, 200, 300, 400, 300, 200, 300, 400, 300));
    EXPECT_EQ(notices, 3);
}

TEST_F(MixerTest, AHighPitchMayLeapOverWholeBuffers) {
    // The outputs read positions 0, 7, 14 and 21. Past the intro's one sample, 7 is 6 into a loop
    // of three and so gives 10. The next position, 28, has passed the intro and nine loops, hence
    // ten notices.
    mixer.play(buffersOf({1}, {10, 20, 30}), {.pitch = 7, .postsNotices = true});
    EXPECT_THAT(render(4), ElementsAre(1, 10, 20, 30));
    EXPECT_EQ(notices, 10);
}

TEST_F(MixerTest, ASoundWithoutALoopEndsAndItsHandleGoesDead) {
    const SoundId ended = mixer.play(buffersOf({5, 6}));
    EXPECT_THAT(render(4), ElementsAre(5, 6, 0, 0));
    EXPECT_EQ(mixer.voiceCount(), 0);
    EXPECT_EQ(notices, 0);

    mixer.play(steady);
    // Orders to a dead handle must not reach the sound that was started after it.
    mixer.setGain(ended, 0);
    mixer.stop(ended);
    EXPECT_EQ(mixer.gain(ended), 0);
    EXPECT_EQ(render(500).back(), 10'000);
}

TEST_F(MixerTest, ANewRampStartsFromThePresentGain) {
    const SoundId sound = mixer.play(steady);
    mixer.setGain(sound, 0, 200);
    EXPECT_NEAR(listen(mixer, 0.1).back(), 5000, 2);
    // The first ramp is halfway at 0.5, and the second spreads that over 1000 ms: after half of it
    // the gain is 0.25.
    mixer.setGain(sound, 0, 1000);
    EXPECT_NEAR(mixer.gain(sound), 0.5, 1e-9);
    EXPECT_NEAR(listen(mixer, 0.5).back(), 2500, 2);
    EXPECT_EQ(listen(mixer, 0.6).back(), 0);
    EXPECT_EQ(mixer.gain(sound), 0);
}

TEST_F(MixerTest, AFadeThatIsRestartedEveryFrameStillArrives) {
    const SoundId sound = mixer.play(steady);
    for (int frame = 0; frame < 200; ++frame) {
        // If each restart spread the remaining gain over a fresh 300 ms, it would shrink by a
        // share each time and not reach exactly 0.
        mixer.setGain(sound, 0, 300);
        render(735);
    }
    EXPECT_EQ(mixer.gain(sound), 0);
}

TEST_F(MixerTest, StoppingDoesNotClickAndLetsGoOfTheBuffers) {
    mixer.play(steady, {.postsNotices = true});
    mixer.stopAll();
    // The voice counts as gone at once, although its sound still fades out over the next samples.
    EXPECT_EQ(mixer.voiceCount(), 0);
    const Pcm heard = render(735);
    EXPECT_NEAR(heard[1], 10'000, 100);
    EXPECT_EQ(heard.back(), 0);
    EXPECT_EQ(notices, 0);
    // Only the fixture's own pointer is left.
    EXPECT_EQ(steady.use_count(), 1);
}

TEST_F(MixerTest, TheLowestPriorityGivesWayWhenTheChannelsRunShort) {
    const SoundId oldest = mixer.play(steady, {.priority = 5});
    const SoundId weakest = mixer.play(steady, {.priority = 1});
    while (mixer.voiceCount() < Mixer::channelCount) mixer.play(steady, {.priority = 2});

    // A newcomer weaker than all that play is refused; one of priority 3 takes the place of the
    // weakest, however old the others are.
    EXPECT_EQ(mixer.play(steady, {.priority = 0}), SoundId::none);
    EXPECT_TRUE(mixer.isPlaying(mixer.play(steady, {.priority = 3})));
    EXPECT_FALSE(mixer.isPlaying(weakest));
    EXPECT_TRUE(mixer.isPlaying(oldest));
    EXPECT_EQ(mixer.voiceCount(), Mixer::channelCount);
}

TEST_F(MixerTest, AFloodOfOrdersLosesNone) {
    const SoundId sound = mixer.play(steady);
    // Nothing is rendered in between, so the orders pile up, and the last one still has to take
    // effect.
    for (int i = 0; i < 10'000; ++i) mixer.setGain(sound, 1);
    mixer.setGain(sound, 0.25);
    EXPECT_EQ(listen(mixer, 0.1).back(), 2500);
}

TEST_F(MixerTest, ABigChordIsTurnedDownRatherThanClipped) {
    Pcm sine(100);
    for (std::size_t i = 0; i < sine.size(); ++i) {
        sine[i] =
            static_cast<std::int16_t>(30'000 * std::sin(2 * std::numbers::pi * static_cast<double>(i) / 100));
    }
    for (int voice = 0; voice < 10; ++voice) mixer.play(buffersOf({}, sine));
    // Gives the gain time to settle. 1000 samples are ten whole periods, so the next block starts
    // in phase with the sine.
    render(1000);
    const Pcm heard = render(100);
    // Ten voices add up to 300,000, far beyond 16 bits; turned down, the peak is 32,000 and the
    // shape is still a sine.
    for (std::size_t i = 0; i < sine.size(); ++i) EXPECT_NEAR(heard[i], sine[i] * 32.0 / 30, 200) << i;
}

TEST_F(MixerTest, EveryNoticeCrossesFromTheAudioThread) {
    constexpr int sounds = 500;
    // Declared in the test, so it is stopped and joined before the fixture's mixer goes.
    const std::jthread audio([this](const std::stop_token& stop) {
        for (Pcm block(64); !stop.stop_requested();) mixer.render(block);
    });
    // The count is changed in poll alone, on this thread, so it needs no lock.
    const auto poll = [this] { mixer.poll([this](const auto&) { ++notices; }); };
    for (int i = 0; i < sounds; ++i) {
        // Each sound is an intro without a loop and owes one notice, even while it is fading to
        // nothing.
        mixer.setGain(mixer.play(buffersOf(Pcm(200, 1)), {.postsNotices = true}), 0, 1);
        poll();
    }
    while (mixer.voiceCount() > 0) poll();
    EXPECT_EQ(notices, sounds);
}

}  // namespace
}  // namespace runtime
