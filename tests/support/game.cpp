/*
 * Runs the game, or a single test screen, on the scripted device and gives tests the means to
 * touch, look and listen. Touches, waits and recordings move time on by whole frames, while the
 * look-ups read the present state and let no frame pass. A test of the full game calls reachMenu
 * first, which settles the consent step and its dialogs.
 */
#include "support/game.h"

#include <algorithm>
#include <stdexcept>

#include "ads/ad_manager.h"
#include "app/rooms.h"

namespace test {
namespace {

// The function is captured by value, so the start callback does not depend on the caller's object.
auto oneScreen(const std::function<void()>& setUp) {
    return [setUp](runtime::Engine&) {
        runtime::screens().define("test", setUp);
        runtime::screens().goTo("test");
    };
}

std::optional<runtime::Rect> findText(const replay::Look& look, std::string_view wanted) {
    // Searches from the back, so the last of several matching texts wins.
    const auto found = std::find_if(look.texts.rbegin(), look.texts.rend(), [&](const auto& shown) {
        return shown.text.find(wanted) != std::string::npos;
    });
    return found == look.texts.rend() ? std::nullopt : std::optional(found->box);
}

/// The consent form is open, or there is nothing more to ask.
bool consentAskedOrSettled() {
    return !runtime::find<ads::oAdsMaker>() || ads::global.openConsentForm || ads::global.after_consent_stage;
}

}  // namespace

Game::Game(const TempFolder& data, Kind kind)
    : Session({.dataFolder = data.path(), .desktop = kind == Kind::desktop}) {}

Game::Game(const TempFolder& data, const std::function<void()>& setUp)
    : Session({.dataFolder = data.path(), .start = oneScreen(setUp)}) {}

bool Game::runUntil(const std::function<bool()>& condition, int mostFrames) {
    for (int frame = 0; frame < mostFrames; ++frame) {
        // Checked before each frame and once after the last, so a condition that already holds
        // costs no frame.
        if (condition()) return true;
        run();
    }
    return condition();
}

void Game::reachMenu() {
    if (!runUntil([&] { return screen() == app::rm_MENU_LANDSCAPE; })) throw std::runtime_error("no menu");
    // The ad manager starts with the menu, and asks a few frames later.
    if (!runUntil(consentAskedOrSettled, 10)) throw std::runtime_error("no consent step");
    while (!dialogs.unanswered.empty()) answer(false);
    run();
}

// Press and release fall into separate frames, so a tap takes two.
void Game::tap(runtime::Point at, int finger) {
    down(finger, at);
    run();
    up(finger);
    run();
}

void Game::drag(runtime::Point from, runtime::Point to, int frames) {
    down(0, from);
    run();
    for (int frame = 1; frame <= frames; ++frame) {
        // Equal steps that end on the target: with 4 frames, at 1/4, 2/4, 3/4 and 4/4 of the way.
        // The factor 1.0 keeps the division from being one of integers.
        move(0, from + (to - from) * (1.0 * frame / frames));
        run();
    }
    up(0);
    run();
}

bool Game::has(std::string_view objectName) const {
    bool found = false;
    // Inactive objects count as absent.
    runtime::world().forEachActive(
        [&](const runtime::Object& object) { found |= object.name() == objectName; });
    return found;
}

bool Game::shows(std::string_view text) const {
    return findText(look(), text).has_value();
}

runtime::Rect Game::textBox(std::string_view text) const {
    if (const auto box = findText(look(), text)) return *box;
    throw std::runtime_error("no text shows: " + std::string(text));
}

runtime::Rect Game::objectBox(std::string_view name) const {
    for (const auto& object : look().objects) {
        // An object of that name without a touch area is passed over for a later one that has it.
        if (object.name == name && object.box) return *object.box;
    }
    throw std::runtime_error("no touch area: " + std::string(name));
}

std::vector<std::int16_t> Game::record(int frames) {
    std::vector<std::int16_t> heard;
    listener = [&](std::span<const std::int16_t> sound) {
        heard.insert(heard.end(), sound.begin(), sound.end());
    };
    run(frames);
    // The listener refers to the local buffer, so it must be gone before the return.
    listener = nullptr;
    return heard;
}

}  // namespace test
