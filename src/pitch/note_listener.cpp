/*
 * Confirms a note only after it has been brought into force, and then disarms itself until the
 * next one. Buffers that arrive in between are still stored, so a note struck early can be found
 * later.
 */
#include "pitch/note_listener.h"

#include "pitch/note_check.h"

namespace pitch {

void NoteListener::set_new_wished_note(int note, bool next_same_note) {
    wished_ = note;
    next_same_note_ = next_same_note;
    new_wished_note_is_set_ = false;
}

bool NoteListener::hear(Samples buffer) {
    if (wished_ == noNote) return false;
    store_.append(buffer);
    return autoC_check_each_wished_note_in_chord();
}

bool NoteListener::bringIntoForce(bool mayJudge) {
    new_wished_note_is_set_ = true;
    return mayJudge && postponed_step_ && autoC_check_each_wished_note_in_chord();
}

bool NoteListener::autoC_check_each_wished_note_in_chord() {
    // Tested before the check for a note in force, so a new strike heard between two notes already
    // lifts the lock.
    if (same_note_locked_ && !reattack_.find_energy_DecIncrease_autoC(store_.latest())) return false;
    same_note_locked_ = false;
    if (!new_wished_note_is_set_) {
        postponed_step_ = true;
        return false;
    }
    const std::optional<int> start = autoC_check_wished_note(store_, wished_);
    if (!start) return false;

    new_wished_note_is_set_ = false;
    same_note_locked_ = next_same_note_;
    if (same_note_locked_) reattack_.lock(store_.latest(), *start);
    return true;
}

}  // namespace pitch
