// The controller of the falling-note game: it sets the screen up, and runs each frame's steps in their order.
//
//   strip/     the song as tiles, and song time       play/      the rules of the three levels
//   paint/     tiles, keys and hints                  controls/  buttons, bars and pickers
//   score/     the screen at the end
#pragma once

#include <optional>

#include "game/controls/speed_bar.h"
#include "game/scene.h"
#include "runtime/objects/object.h"

namespace game {

class oGameLandscape : public runtime::Object {
public:
    oGameLandscape() : Object("oGameLandscape") {}

    /// When the song cannot be played, the menu opens again before any other event runs.
    void create() override;
    void cleanUp() override;
    void audioPlayback(const runtime::BufferPlayed& notice) override;

    void beginStep() override;
    void step() override;
    void drawBegin(runtime::Canvas& canvas) override;
    void draw(runtime::Canvas& canvas) override;
    void drawGui(runtime::Canvas& canvas) override;

    /// Empty until the set-up has made it.
    const std::optional<Scene>& scene() const { return scene_; }

private:
    void setUp();
    keyboard::oInputDetect& createKeyboard();
    keyboard::cam_zub& createCamera();

    void loseFocus();
    void regainFocus();
    void moveStrip();
    void standStill();

    std::optional<Scene> scene_;
    std::optional<SpeedBar> oSpeedBar_;
    runtime::Alarm refocusing_{*this, [this] { regainFocus(); }};
};

/// A falling-note game is on the screen, and does not show its options.
bool isGameRunning();

}  // namespace game
