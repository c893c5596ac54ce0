#include "pitch/note_check.h"

#include <algorithm>

#include "pitch/note_table.h"
#include "pitch/period_check.h"

namespace pitch {
namespace {

constexpr int attempts = 13;

/// A window this far from the note makes its neighbour not worth trying.
bool isHopeless(Verdict verdict) {
    return verdict == Verdict::autoC_negative_at_period || verdict == Verdict::autoC_edge_first;
}

}  // namespace

std::optional<int> findNote(Samples samples, int wished) {
    const CheckRecord* record = checkRecordOf(wished);
    if (!record || lengthOf(samples) < record->pad) return {};
    const int room = lengthOf(samples) - record->pad;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const int start = attempt * room / attempts;
        const Verdict verdict =
            get_frequency_lag_range_from_pos(samples, wished, start, attempt == attempts - 1);
        if (verdict == Verdict::autoC_confirmed) return start;
        if (isHopeless(verdict)) ++attempt;
    }
    return {};
}

std::optional<int> autoC_check_wished_note(const SampleStore& store, int wished) {
    const CheckRecord* record = checkRecordOf(wished);
    const Samples latest = store.latest();
    if (!record || lengthOf(latest) >= record->pad) return findNote(latest, wished);

    // With a whole pad in front, the windows of successive buffers sweep the recording without a gap.
    const Samples joined = store.latestWith(record->pad);
    const std::optional<int> start = findNote(joined, wished);
    if (!start) return {};
    return std::max(0, *start - (lengthOf(joined) - lengthOf(latest)));
}

}  // namespace pitch
