/*
 * Works out clefs, the distance to a staff's next onset, and the length of a last bunch, each
 * straight from the score's onsets or the staff's state. The three functions do not call each
 * other. Only the onset search changes anything it is given: it notes on the stave that no later
 * onset was found.
 */
#include "sheet/dormant/older_engraving.h"

#include <algorithm>
#include <cmath>

namespace sheet {
namespace {

/// Times that should meet, but come out of divisions.
constexpr double tolerance = 1e-6;

// Also guards the index, as an onset may list fewer staves than asked for.
bool begins(const Onset& onset, int staff) {
    return staff >= 0 && staff < static_cast<int>(onset.notes.size()) && !onset.notes[staff].empty();
}

Clef olderClef(Clef current, const std::vector<int>& notes) {
    constexpr double trebleAverage = 66;
    constexpr double bassAverage = 54;
    constexpr int middleC = 60;
    if (notes.empty()) return current;
    double sum = 0;
    for (const int note : notes) sum += note;
    const double average = sum / static_cast<double>(notes.size());
    if (average >= trebleAverage) return Clef::clef_treble;
    if (average <= bassAverage) return Clef::clef_bass;
    const auto [lowest, highest] = std::ranges::minmax(notes);
    // Between the two averages the note farthest from middle C decides: 55 and 62 average 58.5 and
    // reach 5 below but only 2 above, so the bass clef is chosen. A tie gives bass as well.
    return highest - middleC > middleC - lowest ? Clef::clef_treble : Clef::clef_bass;
}

}  // namespace

InitialClefs determine_initial_clefs(const Score& score, const std::vector<Clef>& current,
                                     double measure_full, bool firstBar) {
    std::vector<std::vector<int>> notes(current.size());
    if (!score.onsets.empty()) {
        // The window runs one measure from the first onset, not from time 0.
        const double to = score.onsets.front().time + measure_full;
        for (const Onset& onset : score.onsets) {
            if (onset.time > to + tolerance) break;
            for (std::size_t staff = 0; staff < notes.size() && staff < onset.notes.size(); ++staff) {
                for (const Pair& pair : onset.notes[staff]) notes[staff].push_back(pair.midi);
            }
        }
    }
    InitialClefs chosen;
    for (std::size_t staff = 0; staff < current.size(); ++staff)
        chosen.staves_clef.push_back(olderClef(current[staff], notes[staff]));
    // After the first bar the present clefs stay in staves_clef, and a differing choice is
    // reported only through change.
    if (!firstBar) {
        if (chosen.staves_clef != current) chosen.change = music_clef{chosen.staves_clef};
        chosen.staves_clef = current;
    }
    return chosen;
}

std::optional<double> temp_try_improve_search(const Score& score, int staff, int section, Stave& stave) {
    if (section < 0 || section >= static_cast<int>(score.onsets.size())) return std::nullopt;
    const Onset& onset = score.onsets[section];
    if (!begins(onset, staff)) return std::nullopt;
    const double released = onset.time + onset.notes[staff].front().length;
    for (std::size_t later = static_cast<std::size_t>(section) + 1; later < score.onsets.size(); ++later) {
        const Onset& next = score.onsets[later];
        // Onsets before the release are passed over: with a start at 0 and a length of 512, one at
        // 256 is skipped and one at 512 gives 512.
        if (begins(next, staff) && next.time >= released - tolerance) return next.time - onset.time;
    }
    stave.last_note_in_channel_state = LastNote::last_note_no_next_onset;
    return std::nullopt;
}

double get_last_bunch_total_length(const std::vector<Pair>& notes, const Stave& stave, double measure_full) {
    double longest = 0;
    for (const Pair& pair : notes) longest = std::max(longest, pair.length);
    for (const Remains& tied : stave.remains_each_channel) longest = std::max(longest, tied.excess);
    // Without a positive measure there is no barline to reach, and the division below would fail.
    if (measure_full <= 0) return longest;
    const double end = stave.timeline + longest;
    // The bunch is stretched to the barline after its end: at 1024 with a longest note of 512 and
    // a measure of 4096, the bar ends at 4096 and the result is 3072.
    const double bar = (std::floor(end / measure_full + tolerance) + 1) * measure_full;
    return bar - stave.timeline;
}

}  // namespace sheet
