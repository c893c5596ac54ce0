// The microphone's note check of one buffer, which must fit well within a frame.
#include "pitch/note_check.h"

#include <benchmark/benchmark.h>

#include "support/tones.h"

namespace {

/// The dearest buffer is a near miss, whose windows fail only after the scans for rival lags.
/// So each awaited note is timed against the semitone below, itself, and its octave.
void noteCheck(benchmark::State& state) {
    const int wished = static_cast<int>(state.range(0));
    const support::Recording tone = support::record({.note = wished + static_cast<int>(state.range(1)),
                                                     .length = 3 * support::microphoneBuffer,
                                                     .harmonics = 8});
    pitch::SampleStore store;
    for (int start = 0; start < pitch::lengthOf(tone); start += support::microphoneBuffer) {
        store.append(pitch::Samples(tone).subspan(start, support::microphoneBuffer));
    }
    for (auto _ : state) benchmark::DoNotOptimize(pitch::autoC_check_wished_note(store, wished));
}
BENCHMARK(noteCheck)->ArgsProduct({{21, 26, 60, 108}, {-1, 0, 12}})->Unit(benchmark::kMicrosecond);

}  // namespace
