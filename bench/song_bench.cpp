// Importing and loading a song. The middle size is that of the longest piano works.
#include <benchmark/benchmark.h>

#include "song/cutter.h"
#include "song/import/converter.h"
#include "song/opening.h"
#include "song/quantiser.h"
#include "song/ranges.h"
#include "song/reader.h"
#include "support/midi_builder.h"

namespace {

constexpr int longWork = 36'656;

/// Two hands on one channel, slightly uneven, so that almost every note is a section of its own.
std::string pianoFile(int noteCount) {
    // Even notes go to one track and odd ones to the other, 24 semitones lower. The i % 7 shifts a
    // start by up to 6 ticks: note 3 starts at 183 with pitch 48 + 15 = 63. Starts within a hand
    // stay 115 or 122 ticks apart, so notes of 110 ticks do not overlap there.
    std::vector<test::Track> hands(2);
    for (int i = 0; i < noteCount; ++i) hands[i % 2].note(i * 60 + i % 7, 72 - i % 2 * 24 + i * 5 % 19, 110);
    return test::midiFile(hands);
}

void convertSong(benchmark::State& state) {
    const std::string file = pianoFile(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(song::convert_to_format_0(file));
    state.SetComplexityN(state.range(0));
}

void readQuantiseAndCutSong(benchmark::State& state) {
    using namespace song;
    // Conversion happens before the loop, so its cost stays out of this measurement.
    const std::string file = convert_to_format_0(pianoFile(static_cast<int>(state.range(0))))->bytes;
    for (auto _ : state) {
        // Quantising rewrites the records in place, so each round needs a song freshly read from
        // the bytes.
        Song song = *readSong(file);
        const ChannelStatistics channels = surveyChannels(song.records, {.imported = true});
        quantise(song.records, gridStep(64, song.quarterTicks, true));
        benchmark::DoNotOptimize(findOpening(song.records));
        benchmark::DoNotOptimize(measureRanges(song.records, allChannels));
        benchmark::DoNotOptimize(cutSections(song.records, fallingNoteRule(channels, allChannels, 30)));
    }
    state.SetComplexityN(state.range(0));
}

void songSizes(benchmark::internal::Benchmark* run) {
    // The sizes are 9164, 36656 and 146624 notes, a sixteenfold span over which the linear fit can
    // show a departure.
    run->Arg(longWork / 4)
        ->Arg(longWork)
        ->Arg(longWork * 4)
        ->Unit(benchmark::kMillisecond)
        ->Complexity(benchmark::oN);
}

BENCHMARK(convertSong)->Apply(songSizes);
BENCHMARK(readQuantiseAndCutSong)->Apply(songSizes);

}  // namespace
