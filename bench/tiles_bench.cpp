// The tiles game: a frame while it is played, and the opening of its screen. A frame must not cost more
// in a long song than in a short one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "support/midi_builder.h"
#include "support/tiles_game.h"

namespace {

constexpr int shortPiece = 100;
constexpr int longWork = 20'000;

/// Eighths in the right hand, over a note a beat in the left.
std::string tilesFile(int noteCount) {
    test::Track track;
    for (int i = 0; i < noteCount; ++i) {
        track.note(i * 240, 62 + i * 5 % 13, 230);
        if (i % 2 == 0) track.note(i * 240, 50 + i / 2 % 5, 470, 2);
    }
    return test::midiFile({track});
}

void tilesFrame(benchmark::State& state) {
    const test::TempFolder data;
    test::TilesGame game(data, tilesFile(static_cast<int>(state.range(0))));
    std::vector<double> seconds;
    for (auto _ : state) {
        // Taps take two frames, and the second is measured as any other.
        if (!game.tapNextTile()) game.run();
        const auto begin = std::chrono::steady_clock::now();
        game.run();
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        state.SetIterationTime(seconds.back());
        if (game.has("oYouWin")) state.SkipWithError("the song ended before the measurement");
    }
    std::ranges::sort(seconds);
    state.counters["median_us"] = seconds[seconds.size() / 2] * 1e6;
    state.counters["p99_us"] = seconds[seconds.size() * 99 / 100] * 1e6;
}

void openTilesScreen(benchmark::State& state) {
    const test::TempFolder data;
    test::TilesGame game(data, tilesFile(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        runtime::screens().restartScreen();
        game.run();
    }
}

BENCHMARK(tilesFrame)
    ->Arg(shortPiece)
    ->Arg(longWork)
    ->Iterations(1500)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(openTilesScreen)->Arg(longWork)->Unit(benchmark::kMillisecond);

}  // namespace
