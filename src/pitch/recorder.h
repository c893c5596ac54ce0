// Opens and closes the microphone, and remembers when there was none to open.
#pragma once

namespace pitch {

class Recorder {
public:
    /// Looking for a device is slow, so after a failure the next try waits until `stop` has been called.
    void start();
    void stop();

    bool isRecording() const { return audio_start_recorded_; }
    /// The last try found no microphone that could be opened.
    bool isMissing() const { return isMissing_; }

private:
    bool hasTried_ = false;
    bool audio_start_recorded_ = false;
    bool isMissing_ = false;
};

}  // namespace pitch
