// What the game needs of the machine that it runs on. platform/ implements these interfaces on SDL,
// the replay tool by script. All calls are made on the frame thread, and none waits unless it says so.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/device/events.h"
#include "runtime/geometry.h"

namespace runtime {

enum class Orientation { landscapeA, portraitA, landscapeB, portraitB };
enum class OrientationLock { none, portrait, landscape, landscapeReversed };

/// Gravity along each of the device's axes, each about -1 to 1: x towards the normal landscape side, y
/// along the device's length (about 1 when it is held upright), z through its face (about 1 when it lies
/// flat on its back).
struct Tilt {
    double x = 0;
    double y = 0;
    double z = 0;
};

/// A request that repeats the present state costs next to nothing.
class Display {
public:
    virtual ~Display() = default;

    virtual Size pixels() const = 0;
    virtual Orientation orientation() const = 0;
    /// How the device is held, whatever the lock lets the picture do. A device without a tilt sensor
    /// reads as held the way its picture stands.
    virtual Tilt tilt() const {
        const bool upright =
            orientation() == Orientation::portraitA || orientation() == Orientation::portraitB;
        return {0, upright ? 1.0 : 0.0, 0};
    }
    double tiltX() const { return tilt().x; }
    /// No effect on the desktop.
    virtual void lockOrientation(OrientationLock lock) = 0;

    /// No effect on the phone.
    virtual void setWindowSize(Size) {}
    virtual void setWindowPosition(Point) {}

    virtual void allowPowerSaving(bool) {}
    virtual void showTextKeyboard(bool) {}
};

/// Delivers Recording events while it is open.
class Microphone {
public:
    virtual ~Microphone() = default;

    virtual bool permissionGranted() const { return true; }
    virtual void requestPermission() {}
    /// False when there is no microphone, or it cannot be opened.
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
};

/// The sound card. The mixer runs whether or not there is one, so that sounds still end.
class Loudspeaker {
public:
    virtual ~Loudspeaker() = default;

    /// False when the machine has no sound device, or it cannot be opened: the game is silent.
    virtual bool works() const = 0;
};

/// The system's own dialogs and services. Their texts are in logical order.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    /// Both return the id that the DialogAnswer will carry.
    virtual int alert(std::string_view text) = 0;
    virtual int question(std::string_view text) = 0;

    /// The phone's picker of MIDI files; a PickedFile follows.
    virtual void pickFile() = 0;
    /// The desktop's dialogs wait for the player, and return a full path or "". A pattern: "*.mid *.midi".
    virtual std::string openFile(std::string_view patterns) = 0;
    virtual std::string saveFile(std::string_view patterns) = 0;

    virtual void openAddress(std::string_view address) = 0;
    virtual void share(std::string_view address) = 0;
};

class Http {
public:
    virtual ~Http() = default;

    /// Starts a GET, and returns the id that its HttpReply events will carry. A reply longer than
    /// `mostBytes`, or one that takes too long, fails, and what had come of it is dropped.
    virtual int get(std::string_view address, std::size_t mostBytes) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;

    /// Since the program started.
    virtual double seconds() const = 0;
};

struct Device {
    bool isDesktop;
    std::uint64_t seed;
    Display& display;
    Microphone& microphone;
    Dialogs& dialogs;
    Http& http;
    Clock& clock;
    Loudspeaker& loudspeaker;
};

}  // namespace runtime
