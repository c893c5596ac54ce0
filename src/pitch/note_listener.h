// Waits for one note after another in the recorded buffers. It knows neither keys nor the microphone.
#pragma once

#include "pitch/reattack_detector.h"
#include "pitch/sample_store.h"

namespace pitch {

class NoteListener {
public:
    static constexpr int noNote = -1;

    /// With `next_same_note`, the note after this one will need a strike of its own.
    void set_new_wished_note(int note, bool next_same_note);
    /// The note was played in another way, or is no longer due.
    void stopAwaiting() { new_wished_note_is_set_ = false; }

    /// These two say whether the awaited note was heard, which happens once for each note.
    [[nodiscard]] bool hear(Samples buffer);
    /// Starts to listen for the announced note. A quick player may have struck it already, which is
    /// judged on the held buffer unless `mayJudge` is false.
    [[nodiscard]] bool bringIntoForce(bool mayJudge);

    /// What was recorded before a gap confirms nothing after it.
    void forgetRecording() { store_.clear(); }

    int wished() const { return wished_; }

private:
    bool autoC_check_each_wished_note_in_chord();

    SampleStore store_;
    ReattackDetector reattack_;
    int wished_ = noNote;
    bool next_same_note_ = false;
    bool new_wished_note_is_set_ = false;
    /// A buffer has arrived between two notes; from then on each new note is tried on the held buffer.
    bool postponed_step_ = false;
    bool same_note_locked_ = false;
};

}  // namespace pitch
