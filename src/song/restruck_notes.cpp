/*
 * Rewrites the records in two passes: one from the end finds the note-offs that can be spared, and
 * one from the start follows the state of each key and acts on them. Time is kept throughout, as
 * an inserted or replaced record takes over the delta of the one it stands for.
 */
#include "song/restruck_notes.h"

#include <algorithm>
#include <array>

namespace song {
namespace {

template <typename T>
class PerKey {
public:
    // The indices are not checked: the record must be a note, with its channel in 1 to 16 and its
    // note in 0 to 127.
    T& operator[](const SongEvent& note) { return values_[note.eventChannel][note.note()]; }

private:
    std::array<std::array<T, highestNote + 1>, lastChannel + 1> values_{};
};

// `off` must stay first, since PerKey starts its values at zero.
enum class NoteState { off, sounding, struckAgain };

/// Marks each note-off that is followed by another of its key which no later note-on needs.
std::vector<bool> findSpareNoteOffs(const Records& records) {
    std::vector<bool> spare(records.size());
    PerKey<int> unclaimed;
    for (std::size_t i = records.size(); i-- > 0;) {
        const SongEvent& record = records[i];
        // For on, on, off, off, the last note-off finds a count of 0 and is needed; the one before
        // it finds 1 and is spare.
        if (record.isNoteOff()) spare[i] = unclaimed[record]++ > 0;
        if (record.isNoteOn()) unclaimed[record] = std::max(unclaimed[record] - 1, 0);
    }
    return spare;
}

void strike(Records& result, SongEvent noteOn, NoteState& state) {
    if (state == NoteState::sounding) {
        // With a delta of 48, the note-off comes after 48 and the new strike 0 after that.
        result.push_back({noteOn.eventDelta, EventType::eventNoteOff, noteOn.eventChannel, noteOn.note(), 0});
        noteOn.eventDelta = 0;
    }
    result.push_back(noteOn);
    state = state == NoteState::off ? NoteState::sounding : NoteState::struckAgain;
}

void release(Records& result, const SongEvent& noteOff, NoteState& state, bool spare) {
    const bool skipped = state == NoteState::struckAgain && spare;
    result.push_back(skipped ? SongEvent{noteOff.eventDelta, EventType::eventSkipped} : noteOff);
    state = skipped ? NoteState::sounding : NoteState::off;
}

}  // namespace

Records separateRestruckNotes(const Records& records) {
    const std::vector<bool> spare = findSpareNoteOffs(records);
    PerKey<NoteState> midi_num_on_state;
    Records result;
    result.reserve(records.size() + records.size() / 8);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const SongEvent& record = records[i];
        if (record.isNoteOn()) {
            strike(result, record, midi_num_on_state[record]);
        } else if (record.isNoteOff()) {
            release(result, record, midi_num_on_state[record], spare[i]);
        } else {
            result.push_back(record);
        }
    }
    return result;
}

}  // namespace song
