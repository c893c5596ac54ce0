// The end of a practice or master game: applause and praise, and in the master level the score and its coins.
#pragma once

#include "game/paint/breathing.h"
#include "game/scene.h"
#include "game/score/result.h"
#include "runtime/objects/object.h"

namespace game {

class oScore : public runtime::Object {
public:
    explicit oScore(Scene& scene);

    void create() override;
    void step() override;
    void drawGui(runtime::Canvas& canvas) override;
    std::optional<runtime::Rect> box() const override;

private:
    /// The player has had a moment to enjoy it, and a late finger cannot dismiss it.
    bool stopGrow() const { return !settling_.running(); }
    void drawPraise(runtime::Canvas& canvas) const;
    void runCollectButton(runtime::Canvas& canvas);
    void collect();

    Scene& scene_;
    Result result_;
    Breathing breathing_{44};
    bool newRecord_ = false;
    bool coinCollected_ = false;
    int blink_collect_ = 0;

    runtime::Alarm applause_;
    runtime::Alarm settling_{*this, [] {}};
    runtime::Alarm leaving_;
};

}  // namespace game
