// The big button that starts the game. On a real piano it first asks the player to find middle C.
#pragma once

#include <string>

#include "game/paint/breathing.h"
#include "game/scene.h"
#include "runtime/objects/object.h"

namespace game {

class oStartGame_ZUB : public runtime::Object {
public:
    explicit oStartGame_ZUB(Scene& scene);

    void create() override;
    void drawGui(runtime::Canvas& canvas) override;
    std::optional<runtime::Rect> box() const override;

private:
    void drawPianoHint(runtime::Canvas& canvas) const;
    void followFinger();
    void start();

    Scene& scene_;
    std::string txt_put_smartphone_;
    Breathing bobbing_{20};
    bool pressed_ = false;
    runtime::Alarm starting_{*this, [this] { start(); }};
};

}  // namespace game
