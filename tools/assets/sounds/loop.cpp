#include "sounds/loop.h"

#include <algorithm>
#include <cmath>

#include "sounds/spectrum.h"

namespace sounds {
namespace {

/// From `start` on, the note stays as loud as it is there.
void holdLevel(Signal& note, std::size_t start, double frequency) {
    // Over whole periods, the envelope does not follow the waveform.
    constexpr double windowSeconds = 0.06;
    const double periods = std::ceil(windowSeconds * frequency);
    const Signal envelope = envelopeOf(note, samplesIn(periods / frequency));
    for (std::size_t i = start; i < note.size(); ++i) {
        if (envelope[i] > 0) note[i] *= envelope[start] / envelope[i];
    }
}

/// Fades from `tail` to `lead`. Where the two are not alike they partly cancel, and that is made up for.
void blendInto(std::span<double> tail, Excerpt lead, double likeness) {
    for (std::size_t i = 0; i < tail.size(); ++i) {
        const double in = static_cast<double>(i + 1) / static_cast<double>(tail.size());
        const double out = 1 - in;
        tail[i] = (tail[i] * out + lead[i] * in) / std::sqrt(out * out + in * in + 2 * out * in * likeness);
    }
}

}  // namespace

runtime::WavLoop makeLoop(Signal& note, const LoopPlan& plan, double frequency) {
    const std::size_t start = samplesIn(plan.start);
    const std::size_t blend = samplesIn(plan.blend);
    holdLevel(note, start - blend, frequency);

    // The loop ends where the note is most like what leads up to the loop's start.
    const Excerpt lead = Excerpt(note).subspan(start - blend, blend);
    const std::size_t earliestEnd = start + samplesIn(plan.shortest);
    const std::size_t latestEnd = start + samplesIn(plan.longest);
    const Signal likeness = likenessOf(lead, Excerpt(note).first(latestEnd).subspan(earliestEnd - blend));
    const auto best = std::ranges::max_element(likeness);
    const std::size_t end = earliestEnd + static_cast<std::size_t>(best - likeness.begin());

    blendInto(std::span(note).subspan(end - blend, blend), lead, *best);
    note.resize(end);
    return {start, end};
}

Signal unrolled(Excerpt note, const runtime::WavLoop& loop, std::size_t length) {
    Signal played(length);
    for (std::size_t i = 0; i < length; ++i) {
        played[i] = note[i < loop.end ? i : loop.start + (i - loop.start) % (loop.end - loop.start)];
    }
    return played;
}

}  // namespace sounds
