/*
 * Drives the engine by hand: the input methods post events, and run() lets time pass frame by
 * frame, feeding in microphone buffers and web replies before each frame and rendering the mixer
 * after it. The engine works on the scripted devices that the Session owns, so a caller sets them
 * up and reads the outcome from them, from look() or from a picture. Pressed keys are remembered
 * until run() releases them, and fingers keep their last position.
 */
#include "replay/session.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "app/fonts.h"
#include "app/text/right_to_left.h"
#include "app/text/translation.h"
#include "platform/dialog_card.h"
#include "platform/folders.h"
#include "platform/render/renderer.h"
#include "platform/sdl/gl_window.h"
#include "replay/play.h"
#include "runtime/audio/mixer.h"

namespace replay {

using runtime::FingerEvent;
using runtime::Key;

/// The real renderer, set up for the first shot.
struct Session::Camera {
    platform::GlWindow window{platform::GlWindow::Kind::offscreen, {16, 16}};
    platform::Renderer renderer;
};

Session::Session(const Options& options)
    : engine_({options.desktop, options.seed, display, microphone, dialogs, web_, clock_, loudspeaker},
              {platform::includedFolder(), options.dataFolder}) {
    // Set before the start function runs, so that what it starts finds the wanted answer in
    // works().
    loudspeaker.present = options.sound;
    options.start(engine_);
    engine_.settle();
}

// Defined here because deleting the unique_ptr's Camera needs the complete type.
Session::~Session() = default;

void Session::run(int frames, double secondsEach) {
    for (int frame = 0; frame < frames; ++frame) {
        clock_.now += secondsEach;
        for (runtime::Recording& buffer : microphone.advance(secondsEach)) engine_.post(std::move(buffer));
        for (runtime::HttpReply& reply : web_.poll()) engine_.post(std::move(reply));
        engine_.runFrame(secondsEach);
        // Posted after the frame, so that the key is still down in the frame that sees the press.
        for (const Key key : std::exchange(keysDown_, {})) engine_.post(runtime::KeyEvent{key, false});

        // A frame gives 735 samples whatever secondsEach is, and the mixer moves on even without a
        // listener.
        std::array<std::int16_t, samplesPerFrame> sound;
        runtime::mixer().render(sound);
        if (listener) listener(sound);
    }
}

void Session::down(int finger, runtime::Point at) {
    touch(FingerEvent::Kind::down, finger, at);
}

void Session::move(int finger, runtime::Point at) {
    touch(FingerEvent::Kind::move, finger, at);
}

void Session::up(int finger) {
    touch(FingerEvent::Kind::up, finger, fingers_.at(finger));
}

void Session::touch(FingerEvent::Kind kind, int finger, runtime::Point at) {
    fingers_.at(finger) = at;
    engine_.post(FingerEvent{kind, finger, at});
}

void Session::key(Key key) {
    press(key);
    if (key == Key::Backspace) engine_.post(runtime::TextErased{});
}

void Session::type(std::string_view text) {
    for (const unsigned char byte : text) {
        // For "a-1" the keys A and 1 are pressed, while the dash comes in the text alone.
        if (byte == ' ' || std::isalnum(byte)) press(static_cast<Key>(std::toupper(byte)));
    }
    engine_.post(runtime::TextTyped{std::string(text)});
}

void Session::press(Key key) {
    // A key already down is not pressed again: "aa" presses A once, though its text holds both
    // letters.
    if (std::ranges::count(keysDown_, key) > 0) return;
    keysDown_.push_back(key);
    engine_.post(runtime::KeyEvent{key, true});
}

void Session::pick(const std::string& path) {
    if (runtime::isDesktop()) {
        // Nothing is posted on a desktop: the path waits until the game opens a file dialog.
        dialogs.nextFile = path;
    } else {
        engine_.post(runtime::PickedFile::at(path));
    }
}

void Session::answer(bool yes) {
    if (dialogs.unanswered.empty()) throw std::runtime_error("no dialog is open");
    engine_.post(runtime::DialogAnswer{dialogs.unanswered.front().id, yes});
    dialogs.unanswered.pop_front();
}

void Session::play(std::string_view mode, const std::string& songPath) {
    startFromMenu(mode, songPath);
    engine_.settle();
}

Look Session::look() const {
    return lookAt(engine_, dialogs);
}

/// The oldest open dialog, drawn over the frame as the window draws it.
runtime::DrawList Session::dialogCard() const {
    if (dialogs.unanswered.empty()) return {};
    const ScriptedDialogs::Dialog& dialog = dialogs.unanswered.front();
    const platform::Wording wording{app::fn_regular_120,
                                    [](std::string_view key) { return app::getTranslation(key); },
                                    app::drawingOrder};
    return platform::DialogCard({dialog.id, dialog.text, dialog.isQuestion}, wording,
                                engine_.lastFrame().stage.surface)
        .draw();
}

void Session::shot(const std::string& path) {
    if (!camera_) camera_ = std::make_unique<Camera>();
    const std::string png =
        platform::encodePng(camera_->renderer.photograph(engine_.lastFrame(), dialogCard()));
    if (!runtime::writeFile(path, png)) throw std::runtime_error("cannot write " + path);
}

}  // namespace replay
