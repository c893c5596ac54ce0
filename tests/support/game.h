// The game on the scripted device, with the gestures and questions that tests share.
// One may exist at a time; a second one on the same folder is the game started again.
#pragma once

#include <vector>

#include "replay/session.h"
#include "support/temp_folder.h"

namespace test {

enum class Kind { phone, desktop };

class Game : public replay::Session {
public:
    /// The whole game, from its splash screen on.
    explicit Game(const TempFolder& data, Kind kind = Kind::phone);
    /// No game, but one screen that `setUp` fills.
    Game(const TempFolder& data, const std::function<void()>& setUp);

    /// Runs until the condition holds; false when it has not within that many frames.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, int mostFrames = 600);
    /// Passes the splash screen and declines the consent form.
    void reachMenu();

    /// A frame with the finger down, and one with it lifted.
    void tap(runtime::Point at, int finger = 0);
    /// These two throw when there is no such thing to tap.
    void tapText(std::string_view text) { tap(textBox(text).centre()); }
    void tapObject(std::string_view name) { tap(objectBox(name).centre()); }
    void drag(runtime::Point from, runtime::Point to, int frames = 10);

    const std::string& screen() const { return runtime::screens().current(); }
    bool has(std::string_view objectName) const;
    /// Whether a drawn text contains this one.
    bool shows(std::string_view text) const;
    /// The topmost text that contains this one.
    runtime::Rect textBox(std::string_view text) const;
    runtime::Rect objectBox(std::string_view name) const;

    /// Runs the frames, and returns what they sound like.
    std::vector<std::int16_t> record(int frames);
};

}  // namespace test
