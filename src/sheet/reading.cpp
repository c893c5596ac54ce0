#include "sheet/reading.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "sheet/engraver.h"

namespace sheet {
namespace {

/// Times that should meet, but come out of divisions.
constexpr double tolerance = 1e-6;
constexpr double sixteenth = 256;
/// The share of the onsets that a common offset must fit.
constexpr double nearlyAll = 0.9;

}  // namespace

bool isUsableTime(int numerator, int denominator) {
    constexpr int largestNumerator = 99;
    constexpr int smallestNote = 32;
    const bool powerOfTwo = denominator > 0 && (denominator & (denominator - 1)) == 0;
    return numerator >= 1 && numerator <= largestNumerator && powerOfTwo && denominator <= smallestNote;
}

double measureOf(int numerator, int denominator) {
    return numerator * 4 * quarter / denominator;
}

Before beforeTheOpening(double from, double measure, double beat) {
    if (from <= 0) return Before::fromTheStart;
    // A moment of silence is no measure, and a count-in of a measure or more in another meter is none
    // either: the first bar is the opening signature's.
    if (from < beat - tolerance || from > measure - minimum_time_to_draw) return Before::nothing;
    return from < minimum_time_to_draw ? Before::fromTheStart : Before::shortMeasure;
}

namespace {

/// The opening signature's beats and measure: 4/4 where the file gives none that can be written.
int openingBeats(const Score& score) {
    return isUsableTime(score.numerator, score.denominator) ? score.numerator : 4;
}

double openingMeasure(const Score& score) {
    return isUsableTime(score.numerator, score.denominator) ? measureOf(score.numerator, score.denominator)
                                                            : measureOf(4, 4);
}

/// Where the first bar line after the song's start falls.
double firstBarLine(const Score& score) {
    const double measure = openingMeasure(score);
    const double beat = measure / openingBeats(score);
    const double from = score.barsFrom;
    switch (beforeTheOpening(from, measure, beat)) {
        case Before::nothing: return from + measure;
        case Before::shortMeasure: return from;
        case Before::fromTheStart: break;
    }
    return measure;
}

/// Every bar line up to the song's end, as the measures will fall.
std::vector<double> barLines(const Score& score) {
    std::vector<double> lines;
    double measure = openingMeasure(score);
    std::size_t change = 0;
    const auto& changes = score.timeChanges;
    for (double line = firstBarLine(score);
         line <= score.totalTime + measure && static_cast<int>(lines.size()) <= mostMeasures;
         line += measure) {
        lines.push_back(line);
        const TimeChange* due = nullptr;
        while (change < changes.size() && changes[change].time <= line + tolerance) due = &changes[change++];
        if (due && isUsableTime(due->numerator, due->denominator))
            measure = measureOf(due->numerator, due->denominator);
    }
    return lines;
}

/// The notes of `onset` join those of `chord`: each note still ends where it ended, and a note struck twice
/// sounds until the later end.
void joinInto(Onset& chord, const Onset& onset) {
    if (chord.notes.size() < onset.notes.size()) chord.notes.resize(onset.notes.size());
    for (std::size_t staff = 0; staff < onset.notes.size(); ++staff) {
        for (Pair pair : onset.notes[staff]) {
            pair.length += onset.time - chord.time;
            const auto same = std::ranges::find(chord.notes[staff], pair.midi, &Pair::midi);
            if (same == chord.notes[staff].end()) {
                chord.notes[staff].push_back(pair);
            } else {
                same->length = std::max(same->length, pair.length);
            }
        }
    }
}

/// Every time of the song from its first note on moves by `shift`, and one that then stands on the grid
/// stands on it exactly: a time that misses it by a rounding error would be a bar line missed.
void moveTheSong(Score& score, double shift) {
    const auto ontoTheGridIfNear = [&](double& value) {
        constexpr double roundingError = 1e-3;
        if (score.grid <= 0) return;
        const double onTheGrid = std::round(value / score.grid) * score.grid;
        if (std::abs(onTheGrid - value) < roundingError) value = onTheGrid;
    };
    const auto moved = [&](double& time) {
        time += shift;
        ontoTheGridIfNear(time);
    };
    for (Onset& onset : score.onsets) {
        moved(onset.time);
        // The lengths were rounded onto the grid as well, and take the times' rounding errors.
        for (auto& notes : onset.notes) {
            for (Pair& pair : notes) ontoTheGridIfNear(pair.length);
        }
    }
    for (TimeChange& change : score.timeChanges) moved(change.time);
    for (KeyChange& change : score.keyChanges) moved(change.time);
    for (ClefNote& note : score.clefNotes) moved(note.time);
    moved(score.leadingSilence);
    moved(score.totalTime);
}

/// The song's times after its first note were rounded onto a grid that starts at the first note, and the
/// silence before it was not: a first note played a little late would put every later one off the file's
/// own grid. The first note is rounded onto it too, and every time goes to the point of the file's grid
/// nearest it. A grid counted from elsewhere rounds a time off the file's grid to either side of it: where
/// the notes after the first stand on their written places, and the song strikes on sixths of a beat, a
/// time rounded from a sixth goes where the file's grid rounds that sixth.
void putOntoTheFilesGrid(Score& score) {
    if (score.grid <= 0 || score.onsets.empty()) return;
    const double silence = score.leadingSilence;
    const double shift = std::floor(silence / score.grid + 0.5) * score.grid - silence;
    if (std::abs(shift) <= tolerance) return;
    auto& onsets = score.onsets;
    const bool silenceToTheFirst = std::abs(silence - onsets.front().time) <= tolerance;
    // Each onset's time and each note's end as they were rounded from the first note.
    std::vector<double> rounded;
    std::vector<std::vector<std::vector<double>>> ends;
    rounded.reserve(onsets.size());
    ends.reserve(onsets.size());
    for (const Onset& onset : onsets) {
        rounded.push_back(onset.time);
        auto& onsetEnds = ends.emplace_back();
        for (const auto& notes : onset.notes) {
            auto& staffEnds = onsetEnds.emplace_back();
            for (const Pair& pair : notes) staffEnds.push_back(onset.time + pair.length);
        }
    }
    moveTheSong(score, shift);
    const double grid = score.grid;
    constexpr double sixth = quarter / 6;
    constexpr double sixtyFourth = sixteenth / 4;
    // A time that the quantiser rounded to `asRounded` was played from half a step before it up to half a
    // step after it.
    const auto near = [&](double asRounded, double step) {
        return std::abs(std::remainder(asRounded - score.barsFrom, step)) <= grid / 2 + tolerance;
    };
    const auto onAPlace = [&](double asRounded) {
        return near(asRounded, sixteenth) || near(asRounded, sixth);
    };
    // The notes after the first stand on their written places, or the player played them all as late as the
    // first: then the grid that starts at the first note is the song's own, and only a common offset is left.
    double firstPlace = std::round((silence - score.barsFrom) / sixteenth) * sixteenth;
    if (const double onASixth = std::round((silence - score.barsFrom) / sixth) * sixth;
        std::abs(onASixth - silence + score.barsFrom) < std::abs(firstPlace - silence + score.barsFrom))
        firstPlace = onASixth;
    const double late = silence - score.barsFrom - firstPlace;
    long asWritten = 0;
    long asLate = 0;
    long triplets = 0;
    long sixtyFourths = 0;
    for (std::size_t k = 0; k < onsets.size(); ++k) {
        if (rounded[k] <= silence + tolerance) continue;
        asWritten += onAPlace(rounded[k]) ? 1 : 0;
        asLate += onAPlace(rounded[k] - late) ? 1 : 0;
        triplets += near(rounded[k], sixth) && !near(rounded[k], quarter / 2) ? 1 : 0;
        sixtyFourths +=
            near(rounded[k], sixtyFourth) && !near(rounded[k], 2 * sixtyFourth) && !near(rounded[k], sixth)
                ? 1
                : 0;
    }
    // A song of 64ths has places within a step of the sixths of a beat that it does not use.
    if (asWritten <= asLate || triplets == 0 || 4 * sixtyFourths >= triplets) return;
    const auto onTheFilesGrid = [&](double asRounded, double moved) {
        const double place = score.barsFrom + std::round((asRounded - score.barsFrom) / sixth) * sixth;
        const double from = place - asRounded;
        if (from < -grid / 2 - tolerance || from >= grid / 2 - tolerance) return moved;
        return std::floor(place / grid + 0.5) * grid;
    };
    std::vector<double> times(onsets.size());
    for (std::size_t k = 0; k < onsets.size(); ++k) times[k] = onTheFilesGrid(rounded[k], onsets[k].time);
    // Onsets keep their order: one that would meet its neighbour stays on the nearest point.
    for (bool met = true; met;) {
        met = false;
        for (std::size_t k = 1; k < onsets.size(); ++k) {
            if (times[k] > times[k - 1] + tolerance) continue;
            met = met || std::abs(times[k - 1] - onsets[k - 1].time) > tolerance ||
                  std::abs(times[k] - onsets[k].time) > tolerance;
            times[k - 1] = onsets[k - 1].time;
            times[k] = onsets[k].time;
        }
    }
    for (ClefNote& note : score.clefNotes) {
        const auto onset = std::ranges::lower_bound(onsets, note.time - tolerance, {}, &Onset::time);
        if (onset != onsets.end() && std::abs(onset->time - note.time) <= tolerance)
            note.time = times[static_cast<std::size_t>(onset - onsets.begin())];
    }
    for (std::size_t k = 0; k < onsets.size(); ++k) {
        Onset& onset = onsets[k];
        for (std::size_t staff = 0; staff < onset.notes.size(); ++staff) {
            for (std::size_t n = 0; n < onset.notes[staff].size(); ++n) {
                Pair& pair = onset.notes[staff][n];
                const double end = onTheFilesGrid(ends[k][staff][n], onset.time + pair.length);
                // A note sounds at least as long as the grid's step.
                if (end - times[k] >= grid - tolerance) pair.length = end - times[k];
            }
        }
        onset.time = times[k];
    }
    if (silenceToTheFirst) score.leadingSilence = times.front();
}

/// A time from where the bars begin that a sixteenth or a third of a beat falls on, within what the grid
/// of the song's times rounds.
bool isWrittenPlace(const Score& score, double time) {
    const double rounding = std::max(1.0, score.grid / 2) + tolerance;
    return std::abs(std::remainder(time, sixteenth)) <= rounding ||
           std::abs(std::remainder(time, quarter / 3)) <= rounding;
}

/// A chord that a staff's notes struck apart were joined into: where it stands, and where its last note was
/// struck.
struct Roll {
    double chord = 0;
    double last = 0;
    std::size_t staff = 0;
};

/// Notes of a staff that a player strikes within a moment of each other, and that sound on together, are
/// one chord, which begins with the first of them. A written 64th is no moment, nor a little less, a roll is
/// over within a 32nd and stands apart from the staff's other notes, and notes of a run or of an ornament
/// end as the next one is struck. Each hand strikes its own.
std::vector<Roll> joinChords(Score& score) {
    std::vector<Roll> rolls;
    constexpr double moment = 48;
    constexpr double longestRoll = 96;
    constexpr double apart = 2 * moment;
    auto& onsets = score.onsets;
    const auto plays = [&](std::size_t k, std::size_t staff) {
        return staff < onsets[k].notes.size() && !onsets[k].notes[staff].empty();
    };
    // For each onset and staff, the onset whose chord its notes join.
    std::vector<std::vector<std::size_t>> into(onsets.size(),
                                               std::vector<std::size_t>(score.channels.size()));
    for (std::size_t staff = 0; staff < score.channels.size(); ++staff) {
        std::vector<std::size_t> struck;
        for (std::size_t k = 0; k < onsets.size(); ++k) {
            into[k][staff] = k;
            if (plays(k, staff)) struck.push_back(k);
        }
        for (std::size_t first = 0; first < struck.size();) {
            // The group of onsets that follow each other within a moment, their notes sounding on.
            std::size_t last = first;
            double soundsUntil = std::numeric_limits<double>::infinity();
            const auto endOf = [&](std::size_t k) {
                double end = std::numeric_limits<double>::infinity();
                for (const Pair& pair : onsets[k].notes[staff])
                    end = std::min(end, onsets[k].time + pair.length);
                return end;
            };
            soundsUntil = endOf(struck[first]);
            while (last + 1 < struck.size()) {
                const double next = onsets[struck[last + 1]].time;
                if (next - onsets[struck[last]].time >= moment - tolerance ||
                    next - onsets[struck[first]].time >= longestRoll - tolerance ||
                    soundsUntil <= next + tolerance)
                    break;
                ++last;
                soundsUntil = std::min(soundsUntil, endOf(struck[last]));
            }
            const bool alone =
                (first == 0 || onsets[struck[first]].time - onsets[struck[first - 1]].time >= apart) &&
                (last + 1 == struck.size() ||
                 onsets[struck[last + 1]].time - onsets[struck[last]].time >= apart);
            if (last > first && alone) {
                // The chord stands with its first note, or, when that stands on no written place, with the
                // first of its notes that does: a roll may be played before the beat.
                const auto written = [&](std::size_t member) {
                    return isWrittenPlace(score, onsets[struck[member]].time - score.barsFrom);
                };
                std::size_t at = first;
                for (std::size_t member = first + 1; member <= last && !written(at); ++member) {
                    if (written(member)) at = member;
                }
                for (std::size_t member = first; member <= last; ++member)
                    into[struck[member]][staff] = struck[at];
                rolls.push_back({onsets[struck[at]].time, onsets[struck[last]].time, staff});
            }
            first = last + 1;
        }
    }
    for (std::size_t k = 0; k < onsets.size(); ++k) {
        for (std::size_t staff = 0; staff < score.channels.size(); ++staff) {
            const std::size_t chord = into[k][staff];
            if (chord == k || !plays(k, staff)) continue;
            Onset part{.time = onsets[k].time,
                       .notes = std::vector<std::vector<Pair>>(onsets[k].notes.size())};
            part.notes[staff] = std::move(onsets[k].notes[staff]);
            onsets[k].notes[staff].clear();
            joinInto(onsets[chord], part);
        }
    }
    // An onset whose notes all joined another chord is gone.
    std::vector<Onset> kept;
    for (std::size_t k = 0; k < onsets.size(); ++k) {
        const bool joinedAll =
            std::ranges::any_of(into[k], [k](std::size_t chord) { return chord != k; }) &&
            std::ranges::all_of(onsets[k].notes, [](const auto& notes) { return notes.empty(); });
        if (!joinedAll) kept.push_back(std::move(onsets[k]));
    }
    onsets = std::move(kept);
    return rolls;
}

/// A file may state its opening meter again before its first note: its bars begin at the copy from which
/// the most of the notes' onsets fall on bar lines, or a little off them, up to the first change of meter;
/// at the first copy when no other counts more.
void chooseWhereBarsBegin(Score& score) {
    if (score.barsMayBeginAt.empty()) return;
    const double measure = openingMeasure(score);
    const double until = score.timeChanges.empty() ? score.totalTime : score.timeChanges.front().time;
    const auto downbeats = [&](double from) {
        return std::ranges::count_if(score.onsets, [&](const Onset& onset) {
            const bool plays =
                std::ranges::any_of(onset.notes, [](const auto& notes) { return !notes.empty(); });
            return plays && onset.time < until &&
                   std::abs(std::remainder(onset.time - from, measure)) < minimum_time_to_draw;
        });
    };
    auto most = downbeats(score.barsFrom);
    for (const double from : score.barsMayBeginAt) {
        if (const auto count = downbeats(from); count > most) score.barsFrom = from, most = count;
    }
}

/// How far each onset lies from the grid of sixteenths counted from where the bars begin, from -1/2 to 1/2
/// of a sixteenth.
std::vector<double> offTheSixteenths(const Score& score) {
    std::vector<double> off;
    off.reserve(score.onsets.size());
    for (const Onset& onset : score.onsets)
        off.push_back(std::remainder(onset.time - score.barsFrom, sixteenth));
    return off;
}

/// The middle one of the values.
double middleOf(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

/// The offset that puts nearly every onset on a written place, a sixteenth or a third of a beat, within
/// what the grid of the song's times rounds: 0 when most stand on one already, none when no offset does.
/// Triplets keep the time of a sixteenth from being common to nearly all onsets.
std::optional<double> offsetOfWrittenPlaces(const Score& score, const std::vector<double>& off) {
    const auto fits = [&](double offset) {
        return std::ranges::count_if(score.onsets, [&](const Onset& onset) {
            return isWrittenPlace(score, onset.time - score.barsFrom - offset);
        });
    };
    const auto onsets = static_cast<double>(score.onsets.size());
    const auto unmoved = fits(0);
    if (2.0 * static_cast<double>(unmoved) >= onsets) return 0;
    std::vector<long> candidates;
    candidates.reserve(off.size());
    for (const double value : off) candidates.push_back(std::lround(value));
    std::ranges::sort(candidates);
    const auto [end, _] = std::ranges::unique(candidates);
    candidates.erase(end, candidates.end());
    long best = 0;
    auto bestFits = unmoved;
    for (const long candidate : candidates) {
        const auto count = fits(static_cast<double>(candidate));
        if (count > bestFits || (count == bestFits && std::abs(candidate) < std::abs(best)))
            best = candidate, bestFits = count;
    }
    // A song whose every written place is moved by the offset fits it as well as it fits none: a few of
    // its onsets may stand where a dotted rhythm against triplets puts them.
    constexpr double mostPlaces = 0.85;
    if (best == 0) return std::nullopt;
    if (static_cast<double>(bestFits) < mostPlaces * onsets) {
        // A dotted sixteenth and a 32nd put many onsets on 32nds: the offset is then the one that puts the
        // most notes on sixteenths and thirds, as chords and both hands meet on the beat, when it puts
        // nearly every onset on a 32nd at least, and the song as given has few on them.
        const double rounding = std::max(1.0, score.grid / 2) + tolerance;
        const auto onThirtySeconds = [&](double offset) {
            return std::ranges::count_if(score.onsets, [&](const Onset& onset) {
                const double time = onset.time - score.barsFrom - offset;
                return isWrittenPlace(score, time) ||
                       std::abs(std::remainder(time, sixteenth / 2)) <= rounding;
            });
        };
        const auto notesOnWrittenPlaces = [&](double offset) {
            std::size_t notes = 0;
            for (const Onset& onset : score.onsets) {
                if (!isWrittenPlace(score, onset.time - score.barsFrom - offset)) continue;
                for (const auto& staff : onset.notes) notes += staff.size();
            }
            return notes;
        };
        if (2.0 * static_cast<double>(onThirtySeconds(0)) >= onsets) return std::nullopt;
        std::size_t mostNotes = 0;
        for (const long candidate : candidates) {
            const auto notes = notesOnWrittenPlaces(static_cast<double>(candidate));
            if (notes > mostNotes || (notes == mostNotes && std::abs(candidate) < std::abs(best)))
                best = candidate, mostNotes = notes;
        }
        if (best == 0 ||
            static_cast<double>(onThirtySeconds(static_cast<double>(best))) < mostPlaces * onsets)
            return std::nullopt;
    }
    // The onsets played so: the middle one of them.
    std::vector<double> near;
    for (const double value : off) {
        if (std::abs(value - static_cast<double>(best)) <= 1) near.push_back(value);
    }
    return middleOf(std::move(near));
}

/// The offset of a song whose onsets are scattered around a common point off the grid of sixteenths; 0 for
/// none.
double offsetOfScatteredOnsets(const Score& score, const std::vector<double>& off) {
    constexpr int grid = static_cast<int>(sixteenth);
    constexpr int near = 40;
    std::array<int, grid> residues{};
    for (const double value : off) ++residues[static_cast<std::size_t>((std::lround(value) + grid) % grid)];
    int best = 0;
    int bestCount = -1;
    for (int centre = 0; centre < grid; ++centre) {
        int count = 0;
        for (int step = -near; step <= near; ++step) count += residues[(centre + step + grid) % grid];
        if (count > bestCount) best = centre, bestCount = count;
    }
    const auto onsets = static_cast<double>(score.onsets.size());
    if (bestCount < nearlyAll * onsets) return 0;
    // A song on the grid has no offset, whatever a few of its onsets do.
    const auto onTheGrid = std::ranges::count_if(off, [](double value) { return std::abs(value) < 1; });
    if (2.0 * static_cast<double>(onTheGrid) >= onsets) return 0;
    // The middle one of the onsets near the common point: a few played apart from the others move it not.
    std::vector<double> near_;
    for (const double value : off) {
        const double fromBest = std::remainder(value - best, grid);
        if (std::abs(fromBest) <= near + 0.5) near_.push_back(fromBest);
    }
    return std::remainder(best + middleOf(std::move(near_)), grid);
}

/// A song whose every onset is the same small time off the beat is written as if it were on it: its bars,
/// and the signatures that the file gives after its first note, begin that much later or earlier.
void leaveOutCommonOffset(Score& score) {
    constexpr std::size_t fewestOnsets = 8;
    if (score.onsets.size() < fewestOnsets) return;
    const std::vector<double> off = offTheSixteenths(score);
    const double offset = offsetOfWrittenPlaces(score, off).value_or(offsetOfScatteredOnsets(score, off));
    if (std::abs(offset) < 1) return;
    // The bars begin with the first note or before it, and an early song's silent first measure is left
    // out. A first note a little earlier than the others begins the first bar.
    double from = score.barsFrom + offset;
    if (from < 0) from += openingMeasure(score);
    const double first = score.onsets.front().time;
    if (from < 0 || from > first + minimum_time_to_draw) return;
    const double moved = std::remainder(std::min(from, first) - score.barsFrom, openingMeasure(score));
    score.barsFrom = std::min(from, first);
    for (TimeChange& change : score.timeChanges) change.time += moved;
    for (KeyChange& change : score.keyChanges) change.time += moved;
}

/// A chord of both hands rolled as one: the notes that one hand strikes a moment after the other's, off any
/// written place, while the other's still sound, join the chord where the roll began on a written place.
/// A hand that strikes again within the roll plays its own notes, and is left so.
void joinRollsAcrossHands(Score& score) {
    constexpr double moment = 48;
    constexpr double longestRoll = 96;
    constexpr double apart = 2 * longestRoll;
    auto& onsets = score.onsets;
    const auto plays = [](const Onset& onset, std::size_t staff) {
        return staff < onset.notes.size() && !onset.notes[staff].empty();
    };
    const auto silent = [](const Onset& onset) {
        return std::ranges::all_of(onset.notes, [](const auto& notes) { return notes.empty(); });
    };
    const auto written = [&](double time) { return isWrittenPlace(score, time - score.barsFrom); };
    // The staves that strike at each onset, as played.
    std::vector<std::vector<bool>> strikes;
    strikes.reserve(onsets.size());
    for (const Onset& onset : onsets) {
        std::vector<bool> staves(onset.notes.size());
        for (std::size_t staff = 0; staff < staves.size(); ++staff) staves[staff] = plays(onset, staff);
        strikes.push_back(std::move(staves));
    }
    const auto sameHand = [&](std::size_t a, std::size_t b) {
        for (std::size_t staff = 0; staff < strikes[a].size() && staff < strikes[b].size(); ++staff)
            if (strikes[a][staff] && strikes[b][staff]) return true;
        return false;
    };
    std::vector<bool> joined(onsets.size(), false);
    for (std::size_t k = 1; k < onsets.size(); ++k) {
        const Onset& onset = onsets[k];
        if (silent(onset) || written(onset.time)) continue;
        // A hand that strikes again near the roll plays a run of its own: a roll stands apart.
        bool again = false;
        for (std::size_t j = k + 1; j < onsets.size() && onsets[j].time < onset.time + apart - tolerance; ++j)
            again = again || sameHand(j, k);
        for (std::size_t j = k; j-- > 0 && onsets[j].time > onset.time - apart + tolerance;)
            again = again || sameHand(j, k);
        if (again) continue;
        std::optional<std::size_t> chord;
        double later = onset.time;
        for (std::size_t j = k; j-- > 0 && onsets[j].time >= onset.time - longestRoll + tolerance;) {
            if (!joined[j] && silent(onsets[j])) continue;
            if (later - onsets[j].time >= moment - tolerance) break;
            if (sameHand(j, k)) break;
            later = onsets[j].time;
            if (!joined[j] && written(onsets[j].time)) {
                chord = j;
                break;
            }
        }
        if (!chord) continue;
        // The notes of the chord sound on as the roll goes up.
        const bool soundOn = std::ranges::all_of(onsets[*chord].notes, [&](const auto& notes) {
            return std::ranges::all_of(notes, [&](const Pair& pair) {
                return onsets[*chord].time + pair.length > onset.time + tolerance;
            });
        });
        if (!soundOn) continue;
        joinInto(onsets[*chord], onset);
        for (auto& notes : onsets[k].notes) notes.clear();
        joined[k] = true;
    }
    std::vector<Onset> kept;
    for (std::size_t k = 0; k < onsets.size(); ++k) {
        if (!joined[k]) kept.push_back(std::move(onsets[k]));
    }
    onsets = std::move(kept);
}

/// The first note that a player strikes a moment late or early, in a song whose notes after it stand on
/// their written places, is written on the place nearest it: a sixteenth or a third of a beat from where the
/// bars begin. Its notes end where they ended, and the onsets without notes that it passes go with it.
void putTheFirstNoteOnItsPlace(Score& score) {
    auto& onsets = score.onsets;
    const auto plays = [](const Onset& onset) {
        return std::ranges::any_of(onset.notes, [](const auto& notes) { return !notes.empty(); });
    };
    const auto first = std::ranges::find_if(onsets, plays);
    if (first == onsets.end()) return;
    const auto next = std::find_if(first + 1, onsets.end(), plays);
    if (next == onsets.end()) return;
    const double from = score.barsFrom;
    const double time = first->time - from;
    double place = std::round(time / sixteenth) * sixteenth;
    // A song that strikes on no third of a beat has none for its first note either, where a sixteenth is
    // within reach.
    const double rounding = std::max(1.0, score.grid / 2) + tolerance;
    const bool strikesOnThirds = std::any_of(next, onsets.end(), [&](const Onset& onset) {
        return plays(onset) && std::abs(std::remainder(onset.time - from, quarter / 3)) <= rounding &&
               std::abs(std::remainder(onset.time - from, sixteenth)) > rounding;
    });
    if (const double third = std::round(time / (quarter / 3)) * (quarter / 3);
        (strikesOnThirds || std::abs(place - time) > minimum_time_to_draw + tolerance) &&
        std::abs(third - time) < std::abs(place - time))
        place = third;
    place += from;
    const double shift = first->time - place;
    if (std::abs(shift) <= tolerance || std::abs(shift) > minimum_time_to_draw + tolerance) return;
    if (place < 0 || next->time <= place + tolerance || !isWrittenPlace(score, next->time - from)) return;
    for (const auto& notes : first->notes) {
        for (const Pair& pair : notes)
            if (pair.length + shift < minimum_time_to_draw) return;
    }
    const bool silenceToTheFirst = std::abs(score.leadingSilence - first->time) <= tolerance;
    for (auto& notes : first->notes) {
        for (Pair& pair : notes) pair.length += shift;
    }
    // The onsets without notes between the place and the note keep their order with it.
    for (auto onset = onsets.begin(); onset != first; ++onset) {
        if (onset->time > std::min(place, first->time) - tolerance) onset->time = place;
    }
    for (auto onset = first + 1; onset != next; ++onset) onset->time = std::max(onset->time, place);
    for (ClefNote& note : score.clefNotes) {
        if (std::abs(note.time - first->time) <= tolerance) note.time = place;
    }
    first->time = place;
    if (silenceToTheFirst) score.leadingSilence = place;
}

/// An onset that a player plays a little before or after a bar line, of notes that sound on into the bar,
/// is written on the bar line; a rolled chord becomes one chord there.
void bringDownbeatsOntoBarLines(Score& score, const std::vector<Roll>& rolls) {
    auto& onsets = score.onsets;
    if (onsets.empty()) return;
    // The silence before the first note ends where the first note is written.
    const bool silenceToTheFirst = std::abs(score.leadingSilence - onsets.front().time) <= tolerance;
    constexpr double off = minimum_time_to_draw;  // how far from its bar line a downbeat may be played
    constexpr double longestRoll = 96;
    constexpr double into = 192;  // how long into the bar each of its notes must sound
    const auto soundsInto = [&](const Onset& onset, double line) {
        bool any = false;
        for (const auto& notes : onset.notes) {
            for (const Pair& pair : notes) {
                if (onset.time + pair.length < line + into - tolerance) return false;
                any = true;
            }
        }
        return any;
    };
    // An onset at which no staff begins a note moves nothing.
    const auto silent = [](const Onset& onset) {
        return std::ranges::all_of(onset.notes, [](const auto& notes) { return notes.empty(); });
    };
    std::vector<double> moveTo(onsets.size(), -1);
    std::vector<std::pair<double, double>> lateUntil;  // bar line, the latest onset brought back to it
    for (const double line : barLines(score)) {
        const auto first = std::ranges::lower_bound(onsets, line - tolerance, {}, &Onset::time);
        const auto at = static_cast<std::size_t>(first - onsets.begin());
        for (std::size_t k = at; k-- > 0 && onsets[k].time >= line - off - tolerance;) {
            if (silent(onsets[k])) continue;
            if (moveTo[k] >= 0 || !soundsInto(onsets[k], line)) break;
            moveTo[k] = line;
        }
        // A staff's roll that ends a moment before the bar line, sounding on over it, while another staff
        // strikes on the line, was played before the downbeat: it is the downbeat's chord.
        for (const Roll& roll : rolls) {
            if (roll.last >= line - off - tolerance || roll.last < line - longestRoll - tolerance) continue;
            const auto chord = std::ranges::lower_bound(onsets, roll.chord - tolerance, {}, &Onset::time);
            if (chord == onsets.end() || std::abs(chord->time - roll.chord) > tolerance) continue;
            const auto k = static_cast<std::size_t>(chord - onsets.begin());
            const auto plays = [&](std::size_t j, std::size_t staff) {
                return staff < onsets[j].notes.size() && !onsets[j].notes[staff].empty();
            };
            if (k >= at || moveTo[k] >= 0 || !soundsInto(onsets[k], line)) continue;
            bool alone = true;
            for (std::size_t staff = 0; staff < onsets[k].notes.size(); ++staff)
                alone = alone && (staff == roll.staff || !plays(k, staff));
            for (std::size_t j = k + 1; j < at; ++j) alone = alone && !plays(j, roll.staff);
            bool onTheLine = false;
            for (std::size_t j = at; j < onsets.size() && onsets[j].time <= line + off + tolerance; ++j) {
                for (std::size_t staff = 0; staff < onsets[j].notes.size(); ++staff)
                    onTheLine = onTheLine || (staff != roll.staff && plays(j, staff));
            }
            if (alone && onTheLine) moveTo[k] = line;
        }
        // After a note of its staff on the bar line itself, a note a 64th later is written so.
        std::vector<bool> struck;
        for (std::size_t k = at; k < onsets.size() && onsets[k].time <= line + tolerance; ++k) {
            struck.resize(std::max(struck.size(), onsets[k].notes.size()));
            for (std::size_t staff = 0; staff < onsets[k].notes.size(); ++staff)
                if (!onsets[k].notes[staff].empty()) struck[staff] = true;
        }
        const auto followsOnTheLine = [&](const Onset& onset) {
            for (std::size_t staff = 0; staff < onset.notes.size() && staff < struck.size(); ++staff)
                if (struck[staff] && !onset.notes[staff].empty()) return true;
            return false;
        };
        double latest = -1;
        for (std::size_t k = at; k < onsets.size() && onsets[k].time <= line + off + tolerance; ++k) {
            if (std::abs(onsets[k].time - line) <= tolerance || silent(onsets[k])) continue;
            if (onsets[k].time >= line + off - tolerance && followsOnTheLine(onsets[k])) break;
            if (!soundsInto(onsets[k], line)) break;
            moveTo[k] = line;
            latest = onsets[k].time;
        }
        if (latest >= 0) lateUntil.emplace_back(line, latest);
    }
    if (std::ranges::all_of(moveTo, [](double time) { return time < 0; })) return;

    // A note of the bar before that ends as the late downbeat comes ends at the bar line.
    for (std::size_t k = 0; k < onsets.size() && !lateUntil.empty(); ++k) {
        if (moveTo[k] >= 0) continue;
        for (auto& notes : onsets[k].notes) {
            for (Pair& pair : notes) {
                const double end = onsets[k].time + pair.length;
                const auto after = std::ranges::lower_bound(lateUntil, end - tolerance, {},
                                                            [](const auto& late) { return late.first; });
                if (after == lateUntil.begin()) continue;
                const auto& [line, latest] = after[-1];
                if (onsets[k].time < line && end > line + tolerance && end <= latest + tolerance)
                    pair.length = line - onsets[k].time;
            }
        }
    }
    for (std::size_t k = 0; k < onsets.size(); ++k) {
        if (moveTo[k] < 0) continue;
        const double shift = onsets[k].time - moveTo[k];
        for (auto& notes : onsets[k].notes) {
            for (Pair& pair : notes) pair.length += shift;
        }
        onsets[k].time = moveTo[k];
    }
    // An onset without notes that the downbeat passed stays after it.
    std::ranges::stable_sort(onsets, {}, &Onset::time);
    std::vector<Onset> written;
    for (Onset& onset : onsets) {
        if (written.empty() || std::abs(written.back().time - onset.time) > tolerance) {
            written.push_back(std::move(onset));
            continue;
        }
        // A rolled chord.
        joinInto(written.back(), onset);
    }
    onsets = std::move(written);
    if (silenceToTheFirst) score.leadingSilence = onsets.front().time;
}

}  // namespace

Score readPlayed(Score score) {
    putOntoTheFilesGrid(score);
    const std::vector<Roll> rolls = joinChords(score);
    chooseWhereBarsBegin(score);
    leaveOutCommonOffset(score);
    joinRollsAcrossHands(score);
    putTheFirstNoteOnItsPlace(score);
    bringDownbeatsOntoBarLines(score, rolls);
    return score;
}

}  // namespace sheet
