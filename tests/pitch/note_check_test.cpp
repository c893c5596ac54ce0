/*
 * Tests the note check that compares a recording with itself at lags around one, two and three
 * periods of the wished note. Buffers go into a SampleStore, the check looks there for a place
 * where the lags agree with the note, and the period check gives the reason when a single window
 * fails. The table supplies the lag windows and the length a note needs, which is why low notes
 * depend on several joined buffers. A separate detector tells a ringing note from a new strike.
 */
#include "pitch/note_check.h"

#include <gtest/gtest.h>

#include "pitch/note_table.h"
#include "pitch/period_check.h"
#include "pitch/reattack_detector.h"
#include "support/tones.h"

namespace pitch {
namespace {

using support::microphoneBuffer;
using support::record;
using support::Recording;

// Plays a recording into a fresh store buffer by buffer and asks after each one, as a live
// microphone would, stopping at the first confirmation. A remainder shorter than a buffer is not
// fed, so a recording shorter than one buffer counts as unheard.
bool isHeard(Samples recording, int wished, int bufferLength = microphoneBuffer) {
    SampleStore store;
    for (int start = 0; start + bufferLength <= lengthOf(recording); start += bufferLength) {
        store.append(recording.subspan(start, bufferLength));
        if (autoC_check_wished_note(store, wished)) return true;
    }
    return false;
}

TEST(NoteTable, LagWindowsLieAroundThreeMultiplesOfThePeriod) {
    const auto edges = [](int midiNote) {
        const auto& [first, second, third, floored, pad] = *checkRecordOf(midiNote);
        return std::vector{first.bin_start_check,
                           first.bin_end_check,
                           second.bin_start_check,
                           second.bin_end_check,
                           third.bin_start_check,
                           third.bin_end_check,
                           pad};
    };
    // For note 60 the windows centre on 62, 123 and 184, one to three periods. Note 72, an octave
    // up, halves them to 31, 61.5 and 92. The pad reaches past the end of the last window.
    EXPECT_EQ(edges(40), (std::vector{188, 205, 383, 398, 578, 592, 708}));
    EXPECT_EQ(edges(60), (std::vector{58, 66, 120, 126, 181, 187, 223}));
    EXPECT_EQ(edges(72), (std::vector{28, 34, 60, 63, 90, 94, 112}));
    EXPECT_EQ(checkRecordOf(21)->pad, 2120);
}

TEST(NoteCheck, EveryKeyIsConfirmedByItsToneAndNoneBySilence) {
    // A window is a sliver of a low period, so a low tone may need a few buffers to be caught in phase.
    constexpr int length = 10 * microphoneBuffer;
    for (int key = 21; key <= 108; ++key) {
        // 32767 is the largest 16-bit sample, so the sums are also tried at full scale.
        for (const double amplitude : {2000, 32767}) {
            EXPECT_TRUE(isHeard(record({key, length, amplitude}), key)) << key << " at " << amplitude;
        }
        EXPECT_FALSE(isHeard(Recording(length), key)) << key;
    }
}

TEST(NoteCheck, OtherTonesAreRefused) {
    for (int key = 48; key <= 84; ++key) {
        for (const int interval : {-5, -2, 1, 2, 7}) {
            EXPECT_FALSE(isHeard(record({key + interval}), key)) << key << " by " << interval;
        }
    }
    // Numbers without a key must end in a plain refusal.
    for (const int noKey : {-1, 20, 136, 500}) EXPECT_FALSE(isHeard(record({}), noKey));
}

TEST(NoteCheck, LowNotesWaitForEnoughSamplesAndDoNotJoinAcrossAGap) {
    const Recording tone = record({21, 2 * microphoneBuffer});
    // A piece of 200 samples is shorter than one period of note 21, so the note can be heard only
    // if the store joins the pieces.
    EXPECT_TRUE(isHeard(tone, 21, 200));

    SampleStore store;
    store.append(Samples(tone).first(microphoneBuffer));
    EXPECT_FALSE(autoC_check_wished_note(store, 21));
    // Without this the second half would join the first and complete the tone that was just
    // confirmed.
    store.clear();
    store.append(Samples(tone).last(microphoneBuffer));
    EXPECT_FALSE(autoC_check_wished_note(store, 21));
}

TEST(NoteCheck, ANoteThatFitsABufferIsSoughtInTheLatestOnly) {
    SampleStore store;
    for (int i = 0; i < 12; ++i) store.append(record({.length = 800, .silenceBefore = 800}));
    // The tone starts at 800 in each buffer. A position of 770 or more therefore points into the
    // latest one, with a little room before the onset.
    EXPECT_GE(autoC_check_wished_note(store, 69), 770);
    EXPECT_EQ(lengthOf(store.latestWith(99999)), SampleStore::capacity);
    // One silent buffer is enough to hide the note, although earlier tones may still be in the
    // store.
    store.append(Recording(microphoneBuffer));
    EXPECT_FALSE(autoC_check_wished_note(store, 69));
}

TEST(PeriodCheck, SaysWhyAWindowFails) {
    using enum Verdict;
    const auto verdict = [](const support::Tone& tone, int wished, bool isLast = false) {
        return get_frequency_lag_range_from_pos(record(tone), wished, 0, isLast);
    };
    EXPECT_EQ(verdict({.amplitude = 200}, 69), autoC_quiet);
    // The last window gets a lower loudness floor: 200 passes there and 140 does not. Note 72 is
    // confirmed even at 140, and its silence fails at the first lag instead of as quiet.
    EXPECT_EQ(verdict({.amplitude = 200}, 69, true), autoC_confirmed);
    EXPECT_EQ(verdict({.amplitude = 140}, 69, true), autoC_quiet_last);
    EXPECT_EQ(verdict({.note = 72, .amplitude = 140}, 72), autoC_confirmed);
    EXPECT_EQ(verdict({.amplitude = 0}, 72), autoC_weak_first);
    // Note 57 is an octave below 69, so the period of 69 is half of its own, where a wave meets
    // its opposite phase.
    EXPECT_EQ(verdict({57}, 69), autoC_negative_at_period);
    EXPECT_EQ(verdict({71}, 69), autoC_edge_first);
    EXPECT_EQ(verdict({70}, 69), autoC_off_range_first);
    // A period of note 69 is about 36 samples: 66 samples hold one period but not two, and 104
    // hold two but not three.
    EXPECT_EQ(verdict({.length = 66}, 69), autoC_weak_second);
    EXPECT_EQ(verdict({.length = 104}, 69), autoC_weak_third);
    EXPECT_EQ(verdict({.note = 81, .decayPerSecond = 300}, 69), autoC_shorter_lag_wins);
}

TEST(ReattackDetector, ARingingNoteHoldsTheLockUntilItIsStruckAgain) {
    const Recording strike = record({.length = 4 * microphoneBuffer, .decayPerSecond = 3});
    const auto buffer = [&](int i) {
        return Samples(strike).subspan(i * microphoneBuffer, microphoneBuffer);
    };
    ReattackDetector detector;
    detector.lock(buffer(0), 0);
    // These buffers hold the same strike dying away, which must not pass for a new one.
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(detector.find_energy_DecIncrease_autoC(buffer(i))) << i;
    EXPECT_TRUE(detector.find_energy_DecIncrease_autoC(record({.amplitude = 16000})));
}

}  // namespace
}  // namespace pitch
