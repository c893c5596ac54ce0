/*
 * Passes recorded buffers to the listener while the game runs, and turns a confirmed note into a
 * fake press of the awaited key. The end of each step opens or closes the microphone to match
 * mayRecord, so a pause or a stay in the background needs no call of its own. A new note is judged
 * through an alarm, not at once. A tap on the sign and a missing microphone share the alarm that
 * opens the notice.
 */
#include "pitch/pitch_detect.h"

#include <utility>

#include "app/global.h"
#include "pitch/microphone_sign.h"
#include "runtime/engine.h"

namespace pitch {

oPitchDetect::oPitchDetect(keyboard::Keys& keys, std::function<bool()> isGameRunning)
    : Object("oPitchDetect"), keys_(keys), isGameRunning_(std::move(isGameRunning)) {}

void oPitchDetect::set_new_wished_note(int note, bool next_same_note) {
    listener_.set_new_wished_note(note, next_same_note);
    noteInForce_.set(1);
}

void oPitchDetect::audioRecorded(const runtime::Recording& recording) {
    if (!recorder_.isRecording() || !mayRecord()) return;
    if (app::global.exitingMode) return listener_.forgetRecording();

    // Must come before hear, because a confirmed note presses the wished key without another look
    // at its state.
    if (!isAwaitedKeyArmed()) listener_.stopAwaiting();
    if (listener_.hear(recording.samples)) boom_gauss_switch_note();
}

void oPitchDetect::bringNoteIntoForce() {
    // An open message box or picker keeps the held buffer from being judged, as it does new ones.
    if (isAwaitedKeyArmed() && listener_.bringIntoForce(!app::global.exitingMode)) boom_gauss_switch_note();
}

/// A touch on the screen may have been quicker than the piano.
bool oPitchDetect::isAwaitedKeyArmed() const {
    // The first test keeps noNote from being used as an index into the keys.
    return listener_.wished() != NoteListener::noNote && keys_[listener_.wished()].isWaiting();
}

void oPitchDetect::boom_gauss_switch_note() {
    keys_[listener_.wished()].now_fake_press = true;
}

void oPitchDetect::step() {
    const bool takesTaps = isGameRunning_() && !app::global.exitingMode;
    if (takesTaps && runtime::input().pointer().releasedIn(signArea)) notice_.set(1);
}

void oPitchDetect::endStep() {
    // A phone takes a moment to hand the microphone back.
    constexpr int handBackFrames = 20;
    // Set before the recording state is brought up to date, so that mayRecord already sees the
    // alarm running.
    if (runtime::input().appPaused() && !runtime::isDesktop()) backFromBackground_.set(handBackFrames);

    pause_state_recording_variables();
    // The exchange runs only when the microphone is missing, so the notice opens unasked once in
    // this object's life.
    if (recorder_.isMissing() && !std::exchange(hasReportedMissing_, true)) notice_.set(1);
}

void oPitchDetect::pause_state_recording_variables() {
    if (mayRecord()) return recorder_.start();
    recorder_.stop();
    listener_.forgetRecording();
}

bool oPitchDetect::mayRecord() const {
    const bool isAway = runtime::input().inBackground() && !runtime::isDesktop();
    return isGameRunning_() && !isAway && !backFromBackground_.running();
}

void oPitchDetect::drawGui(runtime::Canvas& canvas) {
    if (!isGameRunning_()) return;
    if (recorder_.isMissing()) {
        drawMissingSign(canvas);
    } else {
        drawListeningSign(canvas, ++framesShown_);
    }
}

std::optional<runtime::Rect> oPitchDetect::box() const {
    return signArea;
}

void oPitchDetect::openNotice() {
    if (recorder_.isMissing()) return openMissingNotice();
    openListeningNotice();
}

}  // namespace pitch
