// The pause and options icons in the top right corner, and what else pauses a game: the Back key and
// the app going to the background.
#pragma once

#include "app/text/fitted_name.h"
#include "game/scene.h"
#include "runtime/objects/object.h"

namespace game {

class oPauseGame_ZUB : public runtime::Object {
public:
    explicit oPauseGame_ZUB(Scene& scene) : Object("oPauseGame_ZUB"), scene_(scene) {}

    void drawGui(runtime::Canvas& canvas) override;
    std::optional<runtime::Rect> box() const override;

private:
    void pause_by_android_loose_focus();
    void pause_by_android_backspace();
    void pause_draw_play_pause_buttons(runtime::Canvas& canvas);
    void pause_enable_disable_showTiles();
    void pause_enable_disable_options();
    void pauseWithTilesShown();
    void pulse();

    Scene& scene_;
    app::FittedNameCache title_;
    /// The options icon pulses and rocks with this brightness.
    int blue_strength_ = 255;
    bool blue_up_ = false;
    runtime::Alarm fading_{*this, fadeOutVoices};
};

}  // namespace game
