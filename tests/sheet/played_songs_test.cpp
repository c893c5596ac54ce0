// Every built-in song played as a person plays it, imported as a player imports the file: its sheet should
// be the same bars as the song as written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "sheet_fixture.h"
#include "song/import/converter.h"
#include "song/midi/file.h"
#include "song/midi/scanner.h"
#include "song_sheet.h"
#include "support/midi_builder.h"

namespace test {
namespace {

/// A note of the file, in its own ticks.
struct PlayedNote {
    int on = 0;
    int off = 0;
    int channel = 1;
    int key = 60;
    int velocity = 80;
};

struct Played {
    int division = 480;
    std::multimap<int, std::string> others;  ///< every event that is not a note, by tick
    std::vector<PlayedNote> notes;
};

/// The notes and the other events of a file merged into one track.
std::optional<Played> playedOf(std::string_view bytes) {
    const auto converted = song::convert_to_format_0(bytes);
    if (!converted) return std::nullopt;
    const auto file = song::midi::parseFile(converted->bytes);
    if (!file || file->tracks.empty()) return std::nullopt;
    Played played{.division = file->division};
    std::map<std::pair<int, int>, std::vector<std::size_t>> sounding;
    int tick = 0;
    for (song::midi::Scanner scanner(file->tracks.front()); const auto event = scanner.next();) {
        tick += static_cast<int>(event->delta);
        if (event->isMeta(song::midi::Meta::endOfTrack)) break;
        if (event->startsNote()) {
            sounding[{event->channel(), event->byte(0)}].push_back(played.notes.size());
            played.notes.push_back({tick, tick, event->channel(), event->byte(0), event->byte(1)});
        } else if (event->endsNote()) {
            auto& open = sounding[{event->channel(), event->byte(0)}];
            if (open.empty()) continue;
            played.notes[open.front()].off = tick;
            open.erase(open.begin());
        } else {
            played.others.emplace(tick, static_cast<char>(event->status) + std::string(event->body));
        }
    }
    for (auto& [key, open] : sounding) {
        for (const std::size_t note : open) played.notes[note].off = tick;
    }
    return played;
}

/// The file again, its notes as played: a key is never struck again before it is released.
std::string fileOf(Played played) {
    std::ranges::stable_sort(played.notes, {}, [](const PlayedNote& note) { return note.on; });
    std::map<std::pair<int, int>, PlayedNote*> last;
    for (PlayedNote& note : played.notes) {
        note.on = std::max(note.on, 0);
        PlayedNote*& before = last[{note.channel, note.key}];
        if (before && before->off > note.on) before->off = note.on;
        before = &note;
    }
    // Releases come before strikes at the same tick.
    std::multimap<std::pair<int, int>, std::string> events;
    for (const auto& [tick, event] : played.others) events.emplace(std::pair(tick, 0), event);
    for (const PlayedNote& note : played.notes) {
        if (note.off <= note.on) continue;  // struck and released again at once
        const auto status = [&](song::midi::Kind kind) {
            return static_cast<char>(song::midi::statusOf(kind, note.channel));
        };
        events.emplace(std::pair(note.on, 2),
                       std::string{status(song::midi::Kind::noteOn), static_cast<char>(note.key),
                                   static_cast<char>(note.velocity)});
        events.emplace(std::pair(note.off, 1),
                       std::string{status(song::midi::Kind::noteOff), static_cast<char>(note.key), 0});
    }
    std::string bytes;
    int previous = 0;
    for (const auto& [at, event] : events) {
        song::midi::appendNumber(bytes, static_cast<std::uint32_t>(at.first - previous));
        bytes += event;
        previous = at.first;
    }
    song::midi::appendNumber(bytes, 0);
    bytes += hex("FF2F00");
    return song::midi::singleTrackFile(played.division, bytes);
}

/// Ticks at 480 a quarter, in the file's own.
int ticks(const Played& played, int at480) {
    return static_cast<int>(std::lround(at480 * played.division / 480.0));
}

/// Every note struck this much later, and released this much later too.
std::function<void(Played&)> late(int at480) {
    return [at480](Played& played) {
        const int by = ticks(played, at480);
        for (PlayedNote& note : played.notes) note.on += by, note.off += by;
    };
}

/// The notes struck at the song's first onset come this much later, and are released on time.
std::function<void(Played&)> firstChordLate(int at480) {
    return [at480](Played& played) {
        const int first = std::ranges::min(played.notes, {}, &PlayedNote::on).on;
        for (PlayedNote& note : played.notes) {
            if (note.on == first) note.on = std::min(note.on + ticks(played, at480), note.off - 1);
        }
    };
}

/// Each hand's chords rolled upward, this much a note, and released together.
std::function<void(Played&)> rolled(int at480) {
    return [at480](Played& played) {
        std::map<std::pair<int, int>, std::vector<PlayedNote*>> chords;  // (tick, channel)
        for (PlayedNote& note : played.notes) chords[{note.on, note.channel}].push_back(&note);
        for (auto& [at, chord] : chords) {
            std::ranges::sort(chord, {}, &PlayedNote::key);
            for (std::size_t k = 0; k < chord.size(); ++k) {
                PlayedNote& note = *chord[k];
                note.on = std::min(note.on + static_cast<int>(k) * ticks(played, at480), note.off - 1);
            }
        }
    };
}

/// The chords struck together by both hands rolled upward as one, from the lowest note, this much a note,
/// and released together.
std::function<void(Played&)> rolledTogether(int at480) {
    return [at480](Played& played) {
        std::map<int, std::vector<PlayedNote*>> chords;
        for (PlayedNote& note : played.notes) chords[note.on].push_back(&note);
        for (auto& [at, chord] : chords) {
            std::ranges::stable_sort(chord, {}, &PlayedNote::key);
            for (std::size_t k = 0; k < chord.size(); ++k) {
                PlayedNote& note = *chord[k];
                note.on = std::min(note.on + static_cast<int>(k) * ticks(played, at480), note.off - 1);
            }
        }
    };
}

/// Every onset moved by up to this much either way, the same for a seed.
std::function<void(Played&)> scattered(int at480, unsigned seed) {
    return [at480, seed](Played& played) {
        unsigned state = seed;
        const int most = ticks(played, at480);
        for (PlayedNote& note : played.notes) {
            state = state * 1103515245 + 12345;
            const int by = static_cast<int>((state >> 16) % static_cast<unsigned>(2 * most + 1)) - most;
            note.on = std::min(note.on + by, note.off - 1);
        }
    };
}

/// Each staff's bars as a reader reads them: signatures, and each bunch's notes or rest, written value, dot
/// and ties; a bunch too short to be drawn is not read.
std::string barsOf(const sheet::Engraving& engraving) {
    std::vector<std::ostringstream> staves(static_cast<std::size_t>(engraving.staves));
    const auto everyStaff = [&](const auto& write) {
        for (std::ostringstream& staff : staves) write(staff);
    };
    for (const sheet::MusicObject& object : engraving.music_object) {
        if (const auto* line = std::get_if<sheet::music_line>(&object)) {
            everyStaff([&](std::ostream& bars) { bars << "\n|" << line->measure_number << ' '; });
        } else if (const auto* time = std::get_if<sheet::music_time>(&object)) {
            everyStaff([&](std::ostream& bars) { bars << time->num_up << '/' << time->num_down << ' '; });
        } else if (const auto* key = std::get_if<sheet::music_key>(&object)) {
            everyStaff([&](std::ostream& bars) { bars << 'k' << key->key_signature_value << ' '; });
        } else if (const auto* column = std::get_if<sheet::BunchColumn>(&object)) {
            for (int staff = 0; staff < engraving.staves; ++staff) {
                const sheet::Bunch* bunch = column->at(staff);
                if (!bunch || (bunch->is_rest_not_note && bunch->rest.empty())) continue;
                std::ostream& bars = staves[static_cast<std::size_t>(staff)];
                if (bunch->is_rest_not_note) bars << 'r';
                for (const sheet::SingleNote& note : bunch->full)
                    bars << note.midi_num << (note.tie_start ? "~" : "") << ',';
                bars << bunch->duration << (bunch->isDot ? "." : "") << (bunch->in_triplet ? "t" : "") << ' ';
            }
        }
    }
    std::string all;
    for (int staff = 0; staff < engraving.staves; ++staff)
        all += "\nstaff " + std::to_string(staff) + staves[static_cast<std::size_t>(staff)].str();
    return all;
}

struct Way {
    std::string what;
    std::function<void(Played&)> play;
    /// Songs that may differ: the rest must all be equal.
    std::vector<std::string> mayDiffer;
};

struct Outcome {
    int equal = 0;
    std::vector<std::string> differ;
    std::string firstDifference;  ///< where the first song that differs first differs
};

/// Which of the built-in songs, played this way, are written as the same bars.
Outcome playAll(const std::function<void(Played&)>& play) {
    Outcome outcome;
    for (const std::string& name : builtInSongs()) {
        const auto played = playedOf(builtFile(name));
        if (!played) continue;
        Played copy = *played;
        play(copy);
        const auto written = engraveSong(fileOf(*played), true);
        const auto performed = engraveSong(fileOf(copy), true);
        if (!written || !performed) continue;
        const std::string asWritten = barsOf(written->engraving);
        const std::string asPlayed = barsOf(performed->engraving);
        if (asWritten == asPlayed) {
            ++outcome.equal;
            continue;
        }
        outcome.differ.push_back(name);
        if (outcome.firstDifference.empty()) {
            const auto at = std::ranges::mismatch(asWritten, asPlayed).in1 - asWritten.begin();
            const auto from = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, at - 200));
            outcome.firstDifference =
                name + ", written:" + asWritten.substr(from, 400) + "\nplayed:" + asPlayed.substr(from, 400);
        }
    }
    return outcome;
}

TEST(PlayedSongs, WriteTheSameBarsAsTheSongAsWritten) {
    const int songs = static_cast<int>(builtInSongs().size());
    ASSERT_GT(songs, 80);
    std::vector<Way> ways{
        {"every note 10 ticks late", late(10)},
        {"every note 25 ticks late", late(25)},
        {"every chord rolled, 6 ticks a note", rolled(6)},
        {"every chord of both hands rolled as one, 6 ticks a note", rolledTogether(6)},
    };
    // A first chord late by any of these puts the times after it off the grid by a different share of it.
    // The times after a first chord played late were rounded from it, so that a time off every written place
    // may lie a grid's step from where the song as written rounds it. In this prelude a note at 29/32 of a
    // beat does so when the first chord is a third of a step past the file's grid.
    for (const int by : {5, 10, 15, 20, 25, 30}) {
        std::vector<std::string> mayDiffer;
        if (by == 10 || by == 25) mayDiffer.emplace_back("songs/chopin/chopin-prelude-op28-09.mid");
        ways.push_back(
            {"the first chord " + std::to_string(by) + " ticks late", firstChordLate(by), mayDiffer});
    }
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        const Outcome outcome = playAll(way.play);
        std::cout << way.what << ": " << outcome.equal << " of " << songs << " equal\n";
        for (const std::string& name : outcome.differ) std::cout << "  differs: " << name << '\n';
        if (!outcome.differ.empty()) std::cout << outcome.firstDifference << '\n';
        for (const std::string& name : outcome.differ)
            EXPECT_NE(std::ranges::find(way.mayDiffer, name), way.mayDiffer.end()) << name;
        EXPECT_GE(outcome.equal, songs - static_cast<int>(way.mayDiffer.size()));
    }
}

TEST(PlayedSongs, SayHowManyKeepTheirBarsUnderScatteredTiming) {
    // Not a goal of its own: a player's scattered onsets are written as played.
    const Outcome outcome = playAll(scattered(8, 7));
    std::cout << "every onset moved up to 8 ticks either way: " << outcome.equal << " of "
              << builtInSongs().size() << " equal\n";
}

TEST(PlayedSongs, WriteAFileWrittenAgainUnchanged) {
    // The copies are made by the same writer as the song they are compared with.
    for (const std::string& name : builtInSongs()) {
        SCOPED_TRACE(name);
        const auto played = playedOf(builtFile(name));
        ASSERT_TRUE(played);
        const auto original = engraveSong(song::convert_to_format_0(builtFile(name))->bytes, true);
        const auto copy = engraveSong(fileOf(*played), true);
        ASSERT_TRUE(original && copy);
        EXPECT_EQ(barsOf(copy->engraving), barsOf(original->engraving));
    }
}

}  // namespace
}  // namespace test
