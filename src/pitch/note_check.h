// The live check: does the awaited note sound in what the microphone has just recorded?
#pragma once

#include <optional>

#include "pitch/sample_store.h"
#include "pitch/samples.h"

namespace pitch {

/// The start of the first window in which `wished` sounds. Nothing when there is none, when the
/// samples are too few for so low a note, or when `wished` is no note that can be listened for.
std::optional<int> findNote(Samples samples, int wished);

/// The same for the store's latest buffer, joined to earlier samples if the note needs more than it has.
/// The start counts from that buffer's first sample; a window that began earlier gives 0.
std::optional<int> autoC_check_wished_note(const SampleStore& store, int wished);

}  // namespace pitch
