// Gives a recorded note a loop that neither clicks nor pumps.
#pragma once

#include "runtime/audio/wav.h"
#include "sounds/signal.h"

namespace sounds {

/// All in seconds.
struct LoopPlan {
    double start = 0;
    double shortest = 0;
    double longest = 0;
    double blend = 0;  ///< Over this much of its end, the loop turns into what leads up to its start.
};

/// Cuts the note off at the loop's end. The note must be somewhat longer than the plan's longest loop needs.
runtime::WavLoop makeLoop(Signal& note, const LoopPlan& plan, double frequency);

/// The first `length` samples that a voice plays of a looped note.
Signal unrolled(Excerpt note, const runtime::WavLoop& loop, std::size_t length);

}  // namespace sounds
