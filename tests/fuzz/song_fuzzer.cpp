// Imports, reads, quantises and cuts any bytes, and checks what the games rely on at each stage.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "sheet/engraver.h"
#include "sheet/layout.h"
#include "sheet/score_of_song.h"
#include "song/cutter.h"
#include "song/import/converter.h"
#include "song/opening.h"
#include "song/quantiser.h"
#include "song/ranges.h"
#include "song/reader.h"

namespace {

using namespace song;

// Aborts directly because an assert disappears in builds with NDEBUG. The fuzzer reports the abort
// as a crash and keeps the input.
void require(bool holds) {
    if (!holds) std::abort();
}

auto countNotes(const Records& records) {
    return std::ranges::count_if(records, &SongEvent::isNoteOn);
}

// Rules that hold for any song that was read, both before and after quantising: time starts at 0
// and never runs backwards, notes stay in range, a note-on has a real velocity, and a no-op record
// closes the list. The list must not be empty, as its first and last records are read.
void checkRecords(const Records& records) {
    require(records.front().eventDelta == 0 && records.back().eventType == EventType::eventNoOp);
    for (const SongEvent& record : records) {
        require(record.eventDelta >= 0);
        if (record.isNote()) require(record.note() >= 0 && record.note() <= highestNote);
        if (record.isNoteOn()) require(record.velocity() > 0);
    }
    const Opening opening = findOpening(records);
    // Must hold for any input, so the opening has to give usable values whatever tempo or time
    // signature the bytes contain.
    require(opening.tempo > 0 && opening.numerator > 0 && opening.denominator > 0);
}

void checkCut(const Records& records, const CutRule& rule) {
    // A signed count that each section reduces: 10 notes cut into 4 and 6 leave 0. A lost note
    // leaves it above zero and a repeated one takes it below.
    auto missing = countNotes(records);
    for (const Section& section : cutSections(records, rule).sections) {
        // Each section starts its own clock, so its first record has delta 0, and an empty section
        // may not carry any trailing time.
        require(section.records.empty() ? section.sectionTrail == 0 : section.records[0].eventDelta == 0);
        missing -= countNotes(section.records);
    }
    require(missing == 0);
}

/// Sheet mode shows the last part on one staff: every note it begins has a head, and the last bar closes.
void engraveSheet(const Song& song, const ChannelStatistics& channels, int part) {
    const Cut cut = cutSections(song.records, fallingNoteRule(channels, part, 0));
    const sheet::Score score = sheet::scoreOf({.sections = cut.sections,
                                               .channels = {part},
                                               .quarterTicks = song.quarterTicks,
                                               .time_waste = song.time_waste,
                                               .barsFrom = song.barsFrom,
                                               .opening = findOpening(song.records),
                                               .imported = true});
    sheet::Engraving engraving = sheet::engrave(score);
    sheet::analyze_print_order(engraving, {});
    // Onsets add their notes and drawn heads take them away again. A note held over a bar line may
    // have two heads, but the second is marked tied_end and takes away nothing: 1 - 1 - 0 = 0.
    long notes = 0;
    for (const sheet::Onset& onset : score.onsets) notes += static_cast<long>(onset.notes[0].size());
    for (const sheet::MusicObject& object : engraving.music_object) {
        if (const auto* column = std::get_if<sheet::BunchColumn>(&object)) {
            if (const sheet::Bunch* bunch = column->at(0)) {
                for (const sheet::SingleNote& note : bunch->full) notes -= note.tied_end ? 0 : 1;
            }
        }
    }
    // The balance is not demanded once the engraving has reached mostMeasures, since notes past
    // that limit may have no head.
    require(notes == 0 || engraving.lastMeasure() >= sheet::mostMeasures);
    const auto* last = std::get_if<sheet::music_line>(&engraving.music_object.back());
    require(last && last->line_type == sheet::LineType::line_type_final);
}

// Takes the song by value, because quantising changes the records in place. The channels are
// surveyed once beforehand, and that result also serves the cuts afterwards.
void play(Song song) {
    checkRecords(song.records);
    const ChannelStatistics channels = surveyChannels(song.records, {.imported = true});
    // Relies on at least one playable channel being listed, as back() on an empty list is
    // undefined.
    const int lastPart = listPlayable(channels).channels_available.back();
    measureRanges(song.records, lastPart);
    // Cut before quantising, with the raw times. With 480 ticks to a quarter the last argument is
    // 230.4.
    checkCut(song.records, portraitRule(channels, song.quarterTicks * 0.48));

    quantise(song.records, gridStep(64, song.quarterTicks, true));
    // The records have just been moved to the grid, so the same rules are checked again before
    // anything is cut from them.
    checkRecords(song.records);
    checkCut(song.records, fallingNoteRule(channels, lastPart, song.quarterTicks / 16));
    checkCut(song.records, fallingNoteRule(channels, allChannels, 0));
    engraveSheet(song, channels, lastPart);
}

}  // namespace

// Takes each input down two paths: read as it stands, and converted to format 0 first. Input that
// cannot be read or converted is no error and is skipped.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (auto song = readSong(bytes)) play(std::move(*song));

    if (const auto converted = convert_to_format_0(bytes)) {
        auto song = readSong(converted->bytes);
        // Raw bytes may be refused, but the converter's own output may not: it must read back as a
        // song without an unknown status.
        require(song && !song->firstUnknownStatus);
        play(std::move(*song));
    }
    return 0;
}
