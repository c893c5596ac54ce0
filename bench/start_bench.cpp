// Start-up: from nothing to the first frame of the menu, without a GL context. The splash's frames are
// run as fast as they can be, so only the work is counted, not the time that the splash shows.
#include <benchmark/benchmark.h>

#include "app/rooms.h"
#include "support/game.h"

namespace {

void startUpToMenu(benchmark::State& state, test::Kind kind) {
    for (auto _ : state) {
        state.PauseTiming();
        auto data = std::make_unique<test::TempFolder>();
        state.ResumeTiming();
        {
            test::Game game(*data, kind);
            if (!game.runUntil([&] { return game.screen() == app::rm_MENU_LANDSCAPE; }))
                state.SkipWithError("the menu did not open");
            game.run();
        }
        state.PauseTiming();
        data.reset();
        state.ResumeTiming();
    }
}

// The first start of a program also reads the included files from the disk; later ones find them in memory.
BENCHMARK_CAPTURE(startUpToMenu, first, test::Kind::phone)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(startUpToMenu, desktop, test::Kind::desktop)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK_CAPTURE(startUpToMenu, phone, test::Kind::phone)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
