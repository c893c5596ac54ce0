// What a crowded frame costs: recording it, and turning it into draw calls. And what a name with thousands
// of marks on one letter costs a frame.
#include <benchmark/benchmark.h>

#include "app/text/right_to_left.h"
#include "platform/render/batcher.h"
#include "runtime/draw/canvas.h"
#include "runtime/draw/text_layout.h"
#include "support/game.h"

namespace {

using namespace runtime;

/// 200 each of sprites, shapes and texts, interleaved.
void drawCrowd(DrawList& list) {
    constexpr std::array pictures{"particle_star", "flag_english", "particle_smoke", "flag_greek",
                                  "flag_irish"};
    list.clear();
    Canvas canvas(list);
    canvas.pen = {{"fonts/regular.ttf", 24}};
    for (int i = 0; i < 200; ++i) {
        const int column = i % 20;
        const int row = i / 20;
        const Point at{column * 96.0, row * 108.0};
        canvas.roundedRectangle({at.x, at.y, 90, 100}, 7, Paint::vertical(colour::teal, colour::navy));
        canvas.sprite({pictures[i % pictures.size()]}, at, {.scale = 0.5});
        canvas.text(at, "Prelude in C major");
    }
}

void recordFrameOf600(benchmark::State& state) {
    DrawList list;
    for (auto _ : state) drawCrowd(list);
}
BENCHMARK(recordFrameOf600)->Unit(benchmark::kMillisecond);

void batchFrameOf600(benchmark::State& state) {
    const test::TempFolder data;
    const test::Game game(data, [] {});
    Frame frame;
    drawCrowd(frame.gui);
    platform::Atlas atlas;
    for (auto _ : state) {
        platform::Batcher batcher(atlas);
        batcher.add(frame, Rect::ofSize(frame.stage.surface));
        state.counters["draw calls"] = static_cast<double>(batcher.mesh().batches.size());
    }
}
BENCHMARK(batchFrameOf600)->Unit(benchmark::kMillisecond);

/// A name whose first letter carries so many marks, put into drawing order and laid out, as a song row
/// does in each frame: Hebrew with qamats, or Arabic with fatha.
void layOutANameWithMarks(benchmark::State& state, std::string_view letter, std::string_view mark,
                          std::string_view rest) {
    const test::TempFolder data;
    const test::Game game(data, [] {});
    std::string name(letter);
    for (int64_t count = 0; count < state.range(0); ++count) name += mark;
    name += rest;
    constexpr Font font{"fonts/regular.ttf", 48};
    for (auto _ : state) {
        const TextLayout layout(font, app::drawingOrder(name), {});
        benchmark::DoNotOptimize(layout.placedLine(0, {.font = font}));
    }
}
BENCHMARK_CAPTURE(layOutANameWithMarks, hebrew, "\u05E9", "\u05B8", "\u05D9\u05E8")
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutANameWithMarks, arabic, "\u0628", "\u064E", "\u0628\u0628")
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
