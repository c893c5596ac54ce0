// The bar along the keyboard's top edge that shows how far the song has come. In the watch level it can
// be dragged, and in every level it carries out the jumps that the prompts ask for.
#pragma once

#include <optional>
#include <string>

#include "game/scene.h"
#include "runtime/objects/object.h"

namespace game {

class oProgress_ZUB : public runtime::Object {
public:
    explicit oProgress_ZUB(Scene& scene);

    void step() override;
    void drawGui(runtime::Canvas& canvas) override;
    std::optional<runtime::Rect> box() const override;

    /// The song jumps to this position later in the frame.
    void requestJump(double position) { skip_length_ = position; }
    void dropThickening() { addThick_ = 0; }

private:
    void progress_zub_draw_progress(runtime::Canvas& canvas) const;
    void drawHandHint(runtime::Canvas& canvas);
    bool isGrabbed() const;
    void progress_zub_scrolling_now_start();
    void progress_zub_scrolling_now_continue();
    void progress_zub_scrolling_now_end();
    void jump(double position);
    void thin();

    Scene& scene_;
    double openedAt_;
    std::optional<double> skip_length_;
    /// The bar is thicker while it is held, and for a moment after.
    double addThick_ = 0;
    /// Sheet mode says which hand to play, for the first seconds.
    std::string txt_hand_to_play_;
    int time_show_msg_hand_;

    runtime::Alarm thinning_{*this, [this] { thin(); }};
    runtime::Alarm fading_{*this, fadeOutVoices};
};

}  // namespace game
