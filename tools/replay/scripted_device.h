// A device that does only what it is told: no window, no sound card, a clock that moves on request.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "runtime/device/device.h"

namespace replay {

/// A 1920 x 1080 phone, held in landscape until it is turned; its screen's shape can be changed, as a
/// window that stands for a phone can.
class ScriptedDisplay : public runtime::Display {
public:
    runtime::Size pixels() const override;
    runtime::Orientation orientation() const override;
    runtime::Tilt tilt() const override { return held; }
    void lockOrientation(runtime::OrientationLock wanted) override { lock = wanted; }
    void setWindowSize(runtime::Size size) override { window = size; }
    /// Holds the device upright or on its side, with the tilt that goes with it.
    void turn(bool upright);

    bool heldUpright = false;
    runtime::Tilt held;
    /// The screen's pixels, as it lies.
    runtime::Size lyingPixels{1920, 1080};
    /// The size last asked of a desktop's window.
    runtime::Size window;
    runtime::OrientationLock lock = runtime::OrientationLock::none;
};

class ScriptedMicrophone : public runtime::Microphone {
public:
    bool permissionGranted() const override { return permitted; }
    bool open() override { return open_ = present; }
    void close() override;
    bool isOpen() const override { return open_; }

    /// The room sounds like this from now on, whether the microphone listens or not; then it is silent.
    void hear(std::vector<std::int16_t> samples);
    /// Lets time pass, and returns the buffers that it has filled.
    std::vector<runtime::Recording> advance(double seconds);

    bool present = true;
    bool permitted = true;

private:
    bool open_ = false;
    std::vector<std::int16_t> room_;
    size_t position_ = 0;
    double samplesDue_ = 0;
    runtime::Recording filling_;
};

class ScriptedLoudspeaker : public runtime::Loudspeaker {
public:
    bool works() const override { return present; }

    bool present = true;
};

class ScriptedDialogs : public runtime::Dialogs {
public:
    struct Dialog {
        int id;
        std::string text;
        bool isQuestion = false;
    };

    int alert(std::string_view text) override { return open(text, false); }
    int question(std::string_view text) override { return open(text, true); }
    void pickFile() override { ++filePickersOpened; }
    std::string openFile(std::string_view patterns) override;
    std::string saveFile(std::string_view patterns) override { return openFile(patterns); }
    void openAddress(std::string_view address) override { opened.emplace_back(address); }
    void share(std::string_view address) override { openAddress(address); }

    std::deque<Dialog> unanswered;
    /// What the desktop's next file dialog will answer.
    std::string nextFile;
    int filePickersOpened = 0;
    std::vector<std::string> opened;

private:
    int open(std::string_view text, bool isQuestion);

    int lastId_ = 0;
};

class ScriptedClock : public runtime::Clock {
public:
    double seconds() const override { return now; }

    double now = 0;
};

}  // namespace replay
