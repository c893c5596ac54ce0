// The ear of a real-piano game: it records while the game runs, and presses the awaited key when it hears
// that key's note. Each game has its own, so that none inherits another's note or lock.
#pragma once

#include <functional>

#include "keyboard/keys.h"
#include "pitch/note_listener.h"
#include "pitch/recorder.h"
#include "runtime/objects/object.h"

namespace pitch {

class oPitchDetect : public runtime::Object {
public:
    /// The keys must last as long as the screen. `isGameRunning`: started, in neither pause, and not over.
    oPitchDetect(keyboard::Keys& keys, std::function<bool()> isGameRunning);

    /// Call when the note's key has just been armed; hearing it sets the key's `now_fake_press`.
    /// `next_same_note`: the note that will be awaited after it has the same pitch class.
    void set_new_wished_note(int note, bool next_same_note);

    void audioRecorded(const runtime::Recording& recording) override;
    void step() override;
    void endStep() override;
    void drawGui(runtime::Canvas& canvas) override;
    void cleanUp() override { recorder_.stop(); }
    std::optional<runtime::Rect> box() const override;

private:
    void pause_state_recording_variables();
    bool mayRecord() const;
    void bringNoteIntoForce();
    bool isAwaitedKeyArmed() const;
    void boom_gauss_switch_note();
    void openNotice();

    keyboard::Keys& keys_;
    std::function<bool()> isGameRunning_;
    Recorder recorder_;
    NoteListener listener_;
    bool hasReportedMissing_ = false;
    int framesShown_ = 0;

    runtime::Alarm noteInForce_{*this, [this] { bringNoteIntoForce(); }};
    runtime::Alarm backFromBackground_{*this, [] {}};
    runtime::Alarm notice_{*this, [this] { openNotice(); }};
};

}  // namespace pitch
