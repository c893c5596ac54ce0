// The program's screens. A change is queued: it waits for the running event to end, no further event of
// the old screen runs, and the last request counts.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace runtime {

class World;
struct Stage;

class Screens {
public:
    /// `setUp` creates what the screen holds. The screen defined first is where the program starts.
    void define(std::string_view name, std::function<void()> setUp);

    void goTo(std::string_view name);
    void restartScreen() { goTo(current_); }
    /// Discards every object, the long-lived ones too, and opens the first screen. Globals keep their values.
    void restartProgram();
    /// The program ends after this frame.
    void endProgram() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    const std::string& current() const { return current_; }
    bool isChanging() const { return next_.has_value(); }

    /// Makes the queued change, and those that the new screen's set-up asks for in turn.
    void applyChange(World& world, Stage& stage);

private:
    std::map<std::string, std::function<void()>, std::less<>> setUps_;
    std::string first_;
    std::string current_;
    std::optional<std::string> next_;
    bool restarting_ = false;
    bool ended_ = false;
};

}  // namespace runtime
