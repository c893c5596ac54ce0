// Engraving and laying out a song for sheet mode, which the game does once as it opens the screen.
#include <benchmark/benchmark.h>

#include "sheet/engraver.h"
#include "sheet/layout.h"

namespace {

/// Two hands: a right hand of eighths with some triplets and accidentals, a left hand of quarters, halves
/// and chords, with a tied note now and then.
sheet::Score pianoPiece(int noteCount) {
    sheet::Score score{.channels = {1, 2}};
    double right = 0;
    double left = 0;
    for (int note = 0; note < noteCount; ++note) {
        const bool rightHand = note % 3 != 2;
        sheet::Onset onset{.notes = std::vector<std::vector<sheet::Pair>>(2)};
        if (rightHand) {
            const bool triplet = note / 12 % 5 == 3;
            const double length = triplet ? 1024.0 / 3 : note % 11 == 0 ? 768 : 512;
            onset.time = right;
            onset.notes[0].push_back({72 + note * 7 % 15, length});
            right += length;
        } else {
            const double length = note % 4 == 0 ? 2048 : 1024;
            onset.time = left;
            onset.notes[1].push_back({48 + note * 5 % 13, length * (note % 9 == 0 ? 1.5 : 1)});
            if (note % 6 == 0) onset.notes[1].push_back({55 + note % 5, length});
            left += length;
        }
        score.onsets.push_back(onset);
        score.clefNotes.push_back({onset.time, rightHand ? 0 : 1, onset.notes[rightHand ? 0 : 1][0].midi});
    }
    std::ranges::stable_sort(score.onsets, {}, &sheet::Onset::time);
    std::ranges::stable_sort(score.clefNotes, {}, &sheet::ClefNote::time);
    score.totalTime = std::max(right, left);
    return score;
}

void engraveAndLayOut(benchmark::State& state) {
    const sheet::Score score = pianoPiece(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        sheet::Engraving engraving = sheet::engrave(score);
        benchmark::DoNotOptimize(sheet::analyze_print_order(engraving, {}));
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(engraveAndLayOut)
    ->Arg(2'000)
    ->Arg(8'000)
    ->Arg(32'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
