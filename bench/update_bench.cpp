// The server update, switched on, against a server on the loopback address: a frame must stay short
// however long the list of new songs is, from the version check to the new catalogue.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "ads/global.h"
#include "catalogue/global.h"
#include "support/game.h"
#include "support/update_server.h"

namespace {

using Clock = std::chrono::steady_clock;

/// An update that has not ended by then is given up, and said so.
constexpr std::chrono::seconds patience{180};

void updateFrame(benchmark::State& state) {
    const auto songs = static_cast<size_t>(state.range(0));
    for (auto _ : state) {
        test::UpdateServer server;
        const test::TempFolder data;
        test::Game game(data);
        ads::global.allowServerUpdates = true;
        game.reachMenu();
        server.serveAnUpdate();
        server.files["list"] = server.listOf(test::UpdateServer::songsNamed(songs, "song"));

        std::vector<double> seconds;
        const auto start = Clock::now();
        game.key(runtime::Key::C);
        while (catalogue::global.structCategories.version != test::UpdateServer::newerVersion &&
               Clock::now() - start < patience) {
            const auto begin = Clock::now();
            game.run();
            seconds.push_back(std::chrono::duration<double>(Clock::now() - begin).count());
            server.serve();
        }
        const double total = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(total);

        std::ranges::sort(seconds);
        state.counters["frames"] = static_cast<double>(seconds.size());
        state.counters["p95_ms"] = seconds[seconds.size() * 95 / 100] * 1e3;
        state.counters["worst_ms"] = seconds.back() * 1e3;
        state.counters["songs_asked"] = static_cast<double>(std::ranges::count(server.asked, "song"));
        state.counters["finished"] = catalogue::global.structCategories.version == server.newerVersion;
    }
}

BENCHMARK(updateFrame)->Arg(1000)->Arg(10'000)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
