#include "sounds/loop.h"

#include <algorithm>
#include <cmath>

#include "sounds/spectrum.h"

namespace sounds {
namespace {

/// Over whole periods, an envelope does not follow the waveform.
Signal levelOf(Excerpt note, double frequency) {
    constexpr double windowSeconds = 0.03;
    return envelopeOf(note, samplesIn(std::ceil(windowSeconds * frequency) / frequency));
}

/// Keeps `part` as loud as it is at its start.
void holdLevel(std::span<double> part, Excerpt level) {
    for (std::size_t i = 0; i < part.size(); ++i) {
        if (level[i] > 0) part[i] *= level.front() / level[i];
    }
}

/// Takes out what the blend has left of a swell. The level is read round and round, so the seam stays whole.
void evenOutLoop(Signal& note, const runtime::WavLoop& loop, double frequency) {
    const Signal level = levelOf(unrolled(note, loop, loop.end + 2 * (loop.end - loop.start)), frequency);
    holdLevel(std::span(note).subspan(loop.start), Excerpt(level).subspan(loop.end));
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
    const Signal level = levelOf(note, frequency);
    holdLevel(std::span(note).subspan(start - blend), Excerpt(level).subspan(start - blend));

    // The loop ends where the note is most like what leads up to the loop's start.
    const Excerpt lead = Excerpt(note).subspan(start - blend, blend);
    const std::size_t earliestEnd = start + samplesIn(plan.shortest);
    const std::size_t latestEnd = start + samplesIn(plan.longest);
    const Signal likeness = likenessOf(lead, Excerpt(note).first(latestEnd).subspan(earliestEnd - blend));
    const auto best = std::ranges::max_element(likeness);
    const std::size_t end = earliestEnd + static_cast<std::size_t>(best - likeness.begin());

    blendInto(std::span(note).subspan(end - blend, blend), lead, *best);
    note.resize(end);
    evenOutLoop(note, {start, end}, frequency);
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
