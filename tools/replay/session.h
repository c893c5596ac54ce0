// The whole game on the scripted device. The replay tool and the end-to-end tests both drive one.
// Input takes effect in the next frame; a request that cannot be met throws.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>

#include "boot/start.h"
#include "platform/web_client.h"
#include "replay/look.h"
#include "replay/scripted_device.h"
#include "runtime/draw/draw_list.h"
#include "runtime/engine.h"

namespace replay {

struct Options {
    std::string dataFolder;
    bool desktop = false;
    std::uint64_t seed = 1;
    /// Whether the device has a sound device; the mixer is heard either way.
    bool sound = true;
    /// What runs on the engine: the game, unless a test brings screens of its own.
    std::function<void(runtime::Engine&)> start = boot::start;
};

class Session {
public:
    static constexpr int samplesPerFrame = 735;

    explicit Session(const Options& options);
    ~Session();

    void run(int frames = 1, double secondsEach = 1.0 / runtime::framesPerSecond);

    void down(int finger, runtime::Point at);
    void move(int finger, runtime::Point at);
    void up(int finger);
    /// The key is down for one frame.
    void key(runtime::Key key);
    void type(std::string_view text);

    void leave() { engine_.post(runtime::AppPaused{true}); }
    void comeBack() { engine_.post(runtime::AppPaused{false}); }
    void pick(const std::string& path);
    void answer(bool yes);
    /// Starts a song from the menu; the modes are those of the `play` command.
    void play(std::string_view mode, const std::string& songPath = "");

    Look look() const;
    /// What the last frame drew.
    const runtime::Frame& lastFrame() const { return engine_.lastFrame(); }
    /// Writes the last frame as a PNG, with the oldest open dialog over it.
    void shot(const std::string& path);

    ScriptedDisplay display;
    ScriptedMicrophone microphone;
    ScriptedLoudspeaker loudspeaker;
    ScriptedDialogs dialogs;
    /// Is handed all that the mixer plays, a frame at a time.
    std::function<void(std::span<const std::int16_t>)> listener;

private:
    struct Camera;

    void touch(runtime::FingerEvent::Kind kind, int finger, runtime::Point at);
    runtime::DrawList dialogCard() const;
    void press(runtime::Key key);

    ScriptedClock clock_;
    platform::WebClient web_;
    runtime::Engine engine_;
    std::array<runtime::Point, runtime::Input::fingerCount> fingers_;
    std::vector<runtime::Key> keysDown_;
    std::unique_ptr<Camera> camera_;
};

}  // namespace replay
