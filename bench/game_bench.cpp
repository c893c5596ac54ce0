// The falling-note game: a frame's logic and draw list, and the opening of its screen. A frame must not
// cost more in a long song than in a short one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/rooms.h"
#include "support/falling_game.h"
#include "support/midi_builder.h"

namespace {

constexpr int shortPiece = 200;
constexpr int longWork = 36'656;

/// Sixteenths in the right hand, over two-note chords in the left.
std::string pianoFile(int noteCount) {
    test::Track track;
    for (int i = 0; i < noteCount / 2; ++i) {
        track.note(i * 120, 62 + i * 5 % 13, 110);
        track.note(i / 2 * 240, 50 + i % 2 * 4 + i / 8 % 3, 230, 2);
    }
    return test::midiFile({track});
}

void restart(test::FallingGame& game) {
    app::roomChange(app::roomChangeGame);
    game.run();
}

/// The scripted device also mixes the frame's sound, which the real one does on another thread.
void gameFrame(benchmark::State& state, const char* mode) {
    constexpr int framesOfShortPiece = 1000;
    const test::TempFolder data;
    test::FallingGame game(data, mode, pianoFile(static_cast<int>(state.range(0))));
    std::vector<double> seconds;

    for (auto _ : state) {
        if (seconds.size() % framesOfShortPiece == 0) {
            restart(game);
            game.start();
        }
        game.up(0);
        const std::vector<int> waiting = game.waitingNotes();
        if (!waiting.empty() && seconds.size() % 4 == 0) game.down(0, game.placeOfKey(waiting.front()));

        const auto begin = std::chrono::steady_clock::now();
        game.run();
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        state.SetIterationTime(seconds.back());
    }
    std::ranges::sort(seconds);
    state.counters["median_us"] = seconds[seconds.size() / 2] * 1e6;
    state.counters["p99_us"] = seconds[seconds.size() * 99 / 100] * 1e6;
}

void openGameScreen(benchmark::State& state) {
    const test::TempFolder data;
    test::FallingGame game(data, "watch", pianoFile(static_cast<int>(state.range(0))));
    for (auto _ : state) restart(game);
}

void shortAndLong(benchmark::internal::Benchmark* run) {
    run->Arg(shortPiece)->Arg(longWork)->Iterations(5000)->UseManualTime()->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(gameFrame, watch, "watch")->Apply(shortAndLong);
BENCHMARK_CAPTURE(gameFrame, practice, "practice")->Apply(shortAndLong);
BENCHMARK_CAPTURE(gameFrame, master, "master")->Apply(shortAndLong);
BENCHMARK(openGameScreen)->Arg(longWork)->Unit(benchmark::kMillisecond);

}  // namespace
