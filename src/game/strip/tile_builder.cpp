/*
 * Walks the sections with a running time, turning their records into triggers on the current tile
 * and each played note-on into that tile's note. NoteEnds goes through the whole song beforehand,
 * because a note may be released in a later section than the one that starts it. Time becomes
 * height through blockLength. Each section's tiles form one bunch, and joinBunch evens out their
 * heights once all are built. An opening without a played note keeps a tile of its own, to which
 * finish lends the next tile's note.
 */
#include "game/strip/tile_builder.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>

namespace game {
namespace {

/// When each note of the played channels ends.
class NoteEnds {
public:
    // Adding up every record's delta, whatever its channel, gives times from the song's start.
    // They are pushed in song order, which leaves each list sorted for the binary search in
    // lengthOf.
    NoteEnds(const song::Sections& sections, const TileRules& rules) {
        for (const song::Section& section : sections) {
            for (const song::SongEvent& record : section.records) {
                songEnd_ += record.eventDelta;
                if (record.isNoteOff() && rules.played[record.eventChannel]) {
                    times_[slotOf(record)].push_back(songEnd_);
                }
            }
            songEnd_ += section.sectionTrail;
        }
    }

    /// A note that is never released lasts to the song's end.
    double lengthOf(const song::SongEvent& noteOn, double start) const {
        const std::vector<double>& times = times_[slotOf(noteOn)];
        // Strictly later than the start, so a release at that very tick counts for an earlier note
        // of the same key: with ends at 480 and 960, a note at 480 lasts 480.
        const auto end = std::ranges::upper_bound(times, start);
        return (end == times.end() ? songEnd_ : *end) - start;
    }

private:
    static constexpr int notesPerChannel = song::highestNote + 1;
    static int slotOf(const song::SongEvent& record) {
        return (record.eventChannel - 1) * notesPerChannel + record.note();
    }

    std::vector<std::vector<double>> times_{song::lastChannel * notesPerChannel};
    double songEnd_ = 0;
};

class TileBuilder {
public:
    TileBuilder(const song::Sections& sections, const TileRules& rules)
        : rules_(rules), noteEnds_(sections, rules) {}

    /// A section's first tile also carries the records before its note; every other begins with its note.
    void SectionInstantiate_ZUB(const song::Section& section) {
        const int first = static_cast<int>(stack_.tiles.size());
        beginTile(first);
        for (const song::SongEvent& record : section.records) {
            const bool makesTile = record.isNoteOn() && rules_.played[record.eventChannel];
            // The tile begun above takes the section's first played note; once it has one, a
            // further note opens the next tile.
            if (makesTile && !current().is_introduction) beginTile(first);
            addTrigger(record);
            // addTrigger has to run first, as it moves time_ on to the note's own start, from
            // which its length is measured.
            if (makesTile) takeNote(record);
        }
        lengthen(section.sectionTrail);
        joinBunch(std::span(stack_.tiles).subspan(first));
    }

    TileStack finish() {
        if (stack_.tiles.empty() || stack_.tiles.back().is_introduction) {
            throw std::runtime_error("the played channel has no note");
        }
        // The last tile has a note and the first has none, so there are at least two and index 1
        // exists.
        if (stack_.tiles[0].is_introduction) borrowNote(stack_.tiles[0], stack_.tiles[1]);
        return std::move(stack_);
    }

private:
    Tile& current() { return stack_.tiles.back(); }

    /// A tile is an introduction until it gets a note, which only the opening's never does.
    void beginTile(int firstInBunch) {
        // With topScreen 820 and blockLength 0.25, a tile begun at tick 480 starts at 820 - 120 =
        // 700.
        stack_.tiles.push_back({.myID = static_cast<int>(stack_.tiles.size()),
                                .is_introduction = true,
                                .id_of_first_in_bunch = firstInBunch,
                                .indexStart = static_cast<int>(stack_.triggers.size()),
                                .yOriginal = rules_.topScreen - time_ * rules_.blockLength});
    }

    void lengthen(double ticks) {
        time_ += ticks;
        current().myOriginalSpriteHeight += ticks * rules_.blockLength;
    }

    void addTrigger(const song::SongEvent& record) {
        lengthen(record.eventDelta);
        // The height already includes this record's delta, so deltas of 0 and 240 at blockLength
        // 0.25 give offsets of 0 and 60.
        stack_.triggers.push_back({record, current().myOriginalSpriteHeight});
        ++current().triggerListSize;
    }

    void takeNote(const song::SongEvent& noteOn) {
        if (!song::isOnKeyboard(noteOn.note())) throw std::runtime_error("a played note has no key");
        Tile& tile = current();
        tile.is_introduction = false;
        tile.noteOfSection = tile.noteOfSection_original = noteOn.note();
        tile.channel_of_tile = noteOn.eventChannel;
        tile.whatVolume_leading = noteOn.velocity();
        tile.time_of_tile = noteEnds_.lengthOf(noteOn, time_);
        tile.height_of_leading_note = tile.time_of_tile * rules_.blockLength;
    }

    /// Only the last tile of a bunch has the section's length; the others are made to look alike.
    static void joinBunch(std::span<Tile> bunch) {
        const auto [lowest, highest] = std::ranges::minmax_element(bunch, {}, &Tile::noteOfSection);
        for (Tile& tile : bunch) {
            tile.number_of_tiles_in_bunch = static_cast<int>(bunch.size());
            tile.most_left_note_in_bunch = lowest->noteOfSection;
            tile.most_right_note_in_bunch = highest->noteOfSection;
            tile.myOriginalSpriteHeight = bunch.back().myOriginalSpriteHeight;
        }
    }

    /// The introduction falls on the first note's key, so that the camera looks there.
    static void borrowNote(Tile& introduction, const Tile& first) {
        introduction.noteOfSection = introduction.noteOfSection_original = first.noteOfSection;
        introduction.most_left_note_in_bunch = introduction.most_right_note_in_bunch = first.noteOfSection;
    }

    // Held by reference, so the rules must outlive the builder.
    const TileRules& rules_;
    NoteEnds noteEnds_;
    TileStack stack_;
    double time_ = 0;  ///< in fileTicks
};

}  // namespace

TileStack SectionSearch_ZUB(const song::Sections& sections, const TileRules& rules) {
    TileBuilder builder(sections, rules);
    int budget = rules.howManyToInstantiateNow;
    for (const song::Section& section : sections) {
        if (section.records.empty()) continue;
        builder.SectionInstantiate_ZUB(section);
        // The budget counts sections, so a chord costs one whatever its size.
        if (--budget == 0) break;
    }
    return builder.finish();
}

}  // namespace game
