/*
 * Turns the first track of a MIDI file into song records, one for each scanned event, so that even
 * an event without use still carries its delta. The steps of readSong depend on their order: the
 * bar starts are summed from the deltas before the leading silence is taken out of them. Restruck
 * notes are separated last, on the finished list.
 */
#include "song/reader.h"

#include <cstdlib>
#include <utility>

#include "song/midi/file.h"
#include "song/midi/scanner.h"
#include "song/restruck_notes.h"

namespace song {
namespace {

using enum EventType;

/// Stands for what the game has no use for, and for values that make no musical sense.
constexpr SongEvent skipped{0, eventSkipped};
constexpr SongEvent noOp{0, eventNoOp};

SongEvent channelRecord(const midi::Event& event) {
    if (event.isDamaged()) return skipped;
    if (event.startsNote()) return {0, eventNoteOn, event.channel(), event.byte(0), event.byte(1)};
    if (event.endsNote()) return {0, eventNoteOff, event.channel(), event.byte(0), event.byte(1)};
    switch (event.kind()) {
        case midi::Kind::control: return {0, eventControl, event.channel(), event.byte(0), event.byte(1)};
        case midi::Kind::program: return {0, eventProgram, event.channel(), event.byte(0)};
        default: return noOp;
    }
}

SongEvent tempoRecord(const midi::Event& event) {
    // The value must be above 0 because beatsPerMinute divides by it. 500000 microseconds give 120
    // beats per minute.
    if (event.data.size() != 3) return skipped;
    const int microseconds = static_cast<int>(midi::bigEndian(event.data));
    return microseconds > 0 ? SongEvent{0, eventTempo, unusedField, unusedField, microseconds} : skipped;
}

SongEvent timeSignatureRecord(const midi::Event& event) {
    constexpr int powerOfSixtyFour = 6;
    // The second byte is a power of two, so the bytes 6 and 3 mean 6/8, as 1 << 3 is 8. The limit
    // of 6 keeps the denominator at 64 or less.
    if (event.data.size() < 4 || event.byte(0) == 0 || event.byte(1) > powerOfSixtyFour) return skipped;
    return {0, eventTimeSignature, event.byte(0), 1 << event.byte(1), event.byte(2)};
}

SongEvent keySignatureRecord(const midi::Event& event) {
    constexpr int mostAccidentals = 7;
    if (event.data.size() < 2) return skipped;
    // The count is a signed byte: flats are negative.
    const int sharps = event.byte(0) > 127 ? event.byte(0) - 256 : event.byte(0);
    // A byte of 253 has become -3 here, which is three flats.
    return std::abs(sharps) <= mostAccidentals ? SongEvent{0, eventKeySignature, sharps} : skipped;
}

/// The record without its delta.
SongEvent recordOf(const midi::Event& event) {
    if (event.isChannelMessage()) return channelRecord(event);
    if (event.isMeta(midi::Meta::tempo)) return tempoRecord(event);
    if (event.isMeta(midi::Meta::timeSignature)) return timeSignatureRecord(event);
    if (event.isMeta(midi::Meta::keySignature)) return keySignatureRecord(event);
    return event.isMeta(midi::Meta::endOfTrack) ? noOp : skipped;
}

/// The time at which the time signature in force at the first note-on begins, and where it is repeated
/// after that. A signature that only repeats the meter in force begins nothing of itself.
void findBarsFrom(Song& song) {
    double time = 0;
    const SongEvent* inForce = nullptr;
    for (const SongEvent& record : song.records) {
        time += record.eventDelta;
        if (record.isNoteOn()) break;
        if (record.eventType != eventTimeSignature) continue;
        // Only numerator and denominator are compared; a change in the clocks per click still
        // counts as a repeat. The first signature has nothing to repeat.
        const bool repeats = inForce && inForce->eventChannel == record.eventChannel &&
                             inForce->eventData1 == record.eventData1;
        // With 4/4 at 0 and 1920 and 3/4 at 3840, the copy at 1920 is noted first, then dropped
        // when the new meter moves barsFrom to 3840.
        if (!repeats) {
            song.barsFrom = time;
            song.barsMayBeginAt.clear();
        } else if (time > song.barsFrom &&
                   (song.barsMayBeginAt.empty() || time > song.barsMayBeginAt.back())) {
            song.barsMayBeginAt.push_back(time);
        }
        inForce = &record;
    }
}

/// Returns the time that stood between the first record and the first note-on.
double takeLeadingSilence(Records& records) {
    // The first record's own delta is dropped, not counted: deltas of 10, 20 and 30 up to the
    // first note-on return 50. The list must not be empty, which readTrack ensures. Without a
    // note-on, the loop takes the time out of the whole song.
    records.front().eventDelta = 0;
    double silence = 0;
    for (SongEvent& record : records) {
        silence += std::exchange(record.eventDelta, 0);
        if (record.isNoteOn()) break;
    }
    return silence;
}

void readTrack(Song& song, std::string_view track, const char* fileStart) {
    std::optional<Scale> firstScale;
    bool closed = false;
    song.records.reserve(track.size() / 4);
    for (midi::Scanner scanner(track); const auto event = scanner.next();) {
        SongEvent& record = song.records.emplace_back(recordOf(*event));
        record.eventDelta = event->delta;
        // Only a signature that passed the checks of keySignatureRecord sets the scale. Those
        // checks also ensure that the second byte, the mode, is there to read.
        if (record.eventType == eventKeySignature && !firstScale) {
            firstScale = get_song_scale(record.eventChannel,
                                        event->byte(1) == 0 ? ScaleType::major : ScaleType::minor);
        }
        if (!event->isKnown() && !song.firstUnknownStatus) {
            // The subtraction needs the event's body to point into the same buffer as fileStart,
            // so the track must be a view of the file's bytes and not a copy.
            song.firstUnknownStatus = {static_cast<std::size_t>(event->body.data() - fileStart),
                                       event->status};
        }
        // Overwritten by each event, so an end of track counts only when it is the last event
        // scanned.
        closed = event->isMeta(midi::Meta::endOfTrack);
    }
    // A track that breaks off gets its closing record here, with delta 0. The list therefore holds
    // at least one record, even when the scanner finds no event.
    if (!closed) song.records.push_back(noOp);
    song.scale = firstScale.value_or(Scale{});
}

}  // namespace

std::optional<Song> readSong(std::string_view bytes) {
    const auto file = midi::parseFile(bytes);
    if (!file || file->tracks.empty()) return std::nullopt;
    Song song{.quarterTicks = static_cast<double>(file->division)};
    readTrack(song, file->tracks.front(), bytes.data());
    findBarsFrom(song);
    song.time_waste = takeLeadingSilence(song.records);
    song.records = separateRestruckNotes(song.records);
    return song;
}

}  // namespace song
