/*
 * Tries the microphone once however often start is called, and closes it only if that try had
 * opened it.
 */
#include "pitch/recorder.h"

#include <utility>

#include "runtime/engine.h"

namespace pitch {

void Recorder::start() {
    if (std::exchange(hasTried_, true)) return;
    audio_start_recorded_ = runtime::microphone().open();
    isMissing_ = !audio_start_recorded_;
}

void Recorder::stop() {
    hasTried_ = false;
    if (std::exchange(audio_start_recorded_, false)) runtime::microphone().close();
}

}  // namespace pitch
