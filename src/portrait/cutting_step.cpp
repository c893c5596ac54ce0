/*
 * Chooses a song's cutting step from its note lengths, then corrects it by the sections that the
 * cut produced. The average from calc_avg_note_lengths feeds cutRatioFor; recutRatio and
 * tileScaleCorrection then judge the smallest section. Nothing is kept between calls, so the
 * caller carries the values along.
 */
#include "portrait/cutting_step.h"

namespace portrait {
namespace {

constexpr int lowestCountedNote = 50;
constexpr double recutBelow = 330;
/// Without a note to go by, the song is cut in steps of nearly a quarter note.
constexpr double quarterStep = 0.96;

/// The length of the note that the record at `on` begins, up to its note-off.
std::optional<double> lengthOf(const song::Records& records, song::Records::size_type on) {
    const song::SongEvent& start = records[on];
    double ticks = 0;
    for (auto i = on + 1; i < records.size(); ++i) {
        const song::SongEvent& record = records[i];
        // A delta counts from the record before, so those of other notes and channels are added
        // too: 30, 40 and 50 make 120.
        ticks += record.eventDelta;
        if (record.isNoteOff() && record.eventChannel == start.eventChannel && record.note() == start.note())
            return ticks;
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> calc_avg_note_lengths(const song::Records& records, double quarterTicks) {
    double sum = 0;
    int count = 0;
    for (song::Records::size_type i = 0; i < records.size(); ++i) {
        const song::SongEvent& record = records[i];
        if (!record.isNoteOn() || record.eventChannel == song::drumChannel ||
            record.note() <= lowestCountedNote)
            continue;
        const std::optional<double> length = lengthOf(records, i);
        if (length && *length <= quarterTicks) {
            sum += *length;
            ++count;
        }
    }
    if (count == 0) return std::nullopt;
    return sum / count;
}

double cutRatioFor(std::optional<double> averageTicks, double quarterTicks) {
    if (!averageTicks) return quarterStep;
    // With 480 ticks to a quarter, an average of 200 gives 0.24, 240 gives 0.48 and 480 gives
    // 0.96.
    const double relative = *averageTicks / quarterTicks;
    if (relative < 0.5) return 0.24;
    if (relative < 1) return 0.48;
    return quarterStep;
}

std::optional<double> recutRatio(double cutRatio, double smallestSection) {
    // Sections from 330 up to 500 are not recut; tileScaleCorrection stretches them instead.
    if (smallestSection < recutBelow) return cutRatio * 2;
    if (smallestSection > smallestTileMost) return cutRatio / 2;
    return std::nullopt;
}

double tileScaleCorrection(double smallestSection) {
    // A section of 1000 gives 1.25, and 1000 / 1.25 is 800; one of 400 gives 0.8, and 400 / 0.8 is
    // 500.
    if (smallestSection > smallestTileMost) return smallestSection / smallestTileMost;
    if (smallestSection < smallestTileLeast) return smallestSection / smallestTileLeast;
    return 1;
}

}  // namespace portrait
