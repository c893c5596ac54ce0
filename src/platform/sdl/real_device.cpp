/*
 * Runs the game in an SDL window, from checking its files to shutting SDL down. RealDevice owns
 * the window, input, sound and engine, and repeats runFrame until the player quits or the screens
 * have ended. Input goes from SDL through reader_ and dialogs_ to engine_, and each finished frame
 * goes from engine_ to renderer_. While the window is minimised, the loop blocks on SDL's events
 * instead of running frames.
 */
#include "platform/real_device.h"

#include <SDL.h>

#include "platform/folders.h"
#include "platform/render/renderer.h"
#include "platform/sdl/frame_clock.h"
#include "platform/sdl/input_reader.h"
#include "platform/sdl/sound_card.h"
#include "platform/sdl/window_dialogs.h"
#include "platform/sdl/window_display.h"
#include "platform/web_client.h"
#include "runtime/draw/library.h"
#include "runtime/engine.h"
#include "runtime/log.h"

namespace platform {
namespace {

using runtime::Rect;

constexpr runtime::Size phoneWindow{1280, 720};
constexpr runtime::Size desktopWindow{300, 500};

std::uint64_t seedFromClock() {
    // The tick count differs from one start to the next, and so does the seed.
    return std::chrono::system_clock::now().time_since_epoch().count();
}

class RealDevice {
public:
    explicit RealDevice(const Launch& launch)
        : window_(launch.desktop ? GlWindow::Kind::fixed : GlWindow::Kind::resizable,
                  launch.desktop ? desktopWindow : phoneWindow),
          display_(window_, launch.desktop),
          dialogs_(launch.wording),
          // The loudspeaker is made after the engine, whose mixer it plays; nothing asks of it before.
          engine_(
              {launch.desktop, seedFromClock(), display_, microphone_, dialogs_, web_, clock_, loudspeaker_},
              {includedFolder(), launch.dataFolder}) {
        window_.setIcon(decodePng(runtime::library().picturePng("quorvel")));
        launch.start(engine_);
    }

    void run() {
        // Loading took time since the clock was made; without this the first frame would stand for
        // all of it.
        clock_.resume();
        while (!quitting_ && !runtime::screens().hasEnded()) {
            runFrame();
            if (isMinimised()) sleepInBackground();
        }
    }

private:
    void runFrame() {
        const double seconds = clock_.awaitFrame();
        // Everything that has arrived is posted before the engine runs, so that this frame can
        // already respond to it.
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        postAll(dialogs_.poll());
        postAll(microphone_.poll());
        postAll(web_.poll());

        engine_.runFrame(seconds);
        loudspeaker_.keepTime(seconds);
        // The frame is fitted to real pixels, while the dialogs are laid out in window units, the
        // same units in which handle tests their input.
        renderer_.show(engine_.lastFrame(), window_.pixels(), dialogs_.draw(window_.size()), window_.size());
        window_.present();
    }

    /// The game gets a moment to hear of it and fade its sounds; then nothing runs until the window is back.
    void sleepInBackground() {
        constexpr int framesToFade = 6;
        // Posted before the extra frames, so that the engine runs them knowing of the pause. Six
        // frames last a tenth of a second at 60 a second.
        engine_.post(runtime::AppPaused{true});
        for (int frame = 0; frame < framesToFade; ++frame) runFrame();

        loudspeaker_.pause(true);
        // The state is tested before each wait, so a window restored during the fade does not
        // block here. SDL_WaitEvent sleeps until something happens, and handle still notices a
        // quit.
        for (SDL_Event event; isMinimised() && !quitting_ && SDL_WaitEvent(&event);) handle(event);
        loudspeaker_.pause(false);
        microphone_.poll();  // what it heard meanwhile was not played to the game
        // Without this, awaitFrame would return the whole absence as one frame: an hour away would
        // be 3600 seconds.
        clock_.resume();
        engine_.post(runtime::AppPaused{false});
    }

    void handle(const SDL_Event& systemEvent) {
        if (systemEvent.type == SDL_QUIT) quitting_ = true;
        for (runtime::Event& event : reader_.read(systemEvent, window_.size())) {
            // Dialogs see the event first, still in window units, and what they intercept never
            // reaches the game. The conversion below must therefore come after this test.
            if (dialogs_.intercepts(event, window_.size())) continue;
            if (auto* finger = std::get_if<runtime::FingerEvent>(&event))
                finger->at = onLogicalScreen(finger->at);
            engine_.post(std::move(event));
        }
    }

    // Maps the letterboxed picture's area in the window onto the stage's surface, which undoes the
    // placement that the player sees.
    runtime::Point onLogicalScreen(runtime::Point inWindow) const {
        const runtime::Size screen = runtime::stage().surface;
        return runtime::Mapping::between(runtime::letterboxed(screen, window_.size()),
                                         Rect::ofSize(screen))(inWindow);
    }

    void postAll(auto events) {
        for (auto& event : events) engine_.post(std::move(event));
    }

    bool isMinimised() const { return (SDL_GetWindowFlags(window_.handle()) & SDL_WINDOW_MINIMIZED) != 0; }

    // Members are built in this order and destroyed in reverse. The window precedes the renderer,
    // which needs its GL context both when made and when destroyed, and the devices that the
    // engine is handed precede the engine, except the loudspeaker.
    FrameClock clock_;
    GlWindow window_;
    WindowDisplay display_;
    InputReader reader_;
    WindowDialogs dialogs_;
    SdlMicrophone microphone_;
    WebClient web_;
    runtime::Engine engine_;
    Renderer renderer_;
    Loudspeaker loudspeaker_{runtime::mixer()};  // last, so that the audio thread ends before the mixer
    bool quitting_ = false;
};

}  // namespace

void runOnRealDevice(const Launch& launch) {
    if (!runtime::isFolder(includedFolder()))
        throw std::runtime_error("its files are missing: " + includedFolder());
    // The temporary is destroyed at the end of this statement, so its window and audio devices
    // close before SDL_Quit.
    RealDevice(launch).run();
    SDL_Quit();
}

void reportFailure(const std::string& line) {
    runtime::logLine(line);
#ifdef _WIN32  // where the program has no console
    // SDL allows this box without a parent window and even before it is initialised, so it also
    // works for failures at startup.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quorvel", line.c_str(), nullptr);
#endif
}

}  // namespace platform
