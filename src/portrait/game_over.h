// The panel that the third miss brings: a sad face and three ways on. "Enough..." leads to the menu,
// "Try again!" starts the song afresh, and the continue, paid for by a rewarded video, brings the
// strip back to the missed tile with every heart full.
#pragma once

#include <optional>
#include <string>

#include "portrait/tiles_game.h"
#include "runtime/objects/object.h"

namespace portrait {

class buttonFailed : public runtime::Object {
public:
    explicit buttonFailed(oGame_Portrait& game);

    void create() override;
    void drawGui(runtime::Canvas& canvas) override;

    bool active = false;  ///< its options exist

private:
    void showOptions();

    oGame_Portrait& handler;
    bool promotes_ = false;  ///< one panel in three also suggests the maker's other game
    runtime::Alarm appearing_{*this, [this] { showOptions(); }};
};

/// The panel and all on it stand in the middle of the screen, which may change its shape while they are
/// up; so each keeps its place as a way from that middle.
runtime::Point panelMiddle();

class oSad : public runtime::Object {
public:
    explicit oSad(runtime::Point fromMiddle) : Object("oSad"), fromMiddle_(fromMiddle) {}

    void drawGui(runtime::Canvas& canvas) override;

private:
    runtime::Point fromMiddle_;
};

enum class FailChoice { failChoiceEnough = 1, failChoiceTryAgain = 2, failChoiceContinue = 3 };
using enum FailChoice;

class oBackContinue : public runtime::Object {
public:
    oBackContinue(oGame_Portrait& game, FailChoice value, runtime::Point fromMiddle);

    void create() override;
    void step() override;
    void drawGui(runtime::Canvas& canvas) override;
    std::optional<runtime::Rect> box() const override;

    /// The reward of the video: the game goes on in the next frame.
    void revive() { reviving_.set(1); }
    bool this_creation_showed_interstitial = false;

private:
    void act();
    void askToWatch();
    void drawChoice(runtime::Canvas& canvas) const;
    void drawContinue(runtime::Canvas& canvas);
    void waitForInterstitial();

    oGame_Portrait& handler;
    FailChoice value_;
    runtime::Point fromMiddle_;
    runtime::Size halfSize_{210, 66};
    bool options12Active = false;
    int adGrow = 1;
    double ang = 70;
    bool angUp = true;
    double maxSize = 1;
    double sz = 1;
    bool msg_confirm_view_ad = false;
    std::string label_;

    runtime::Alarm reviving_{*this, [this] { handler.continueAfterGameOver(); }};
    runtime::Alarm opening_{*this, [this] { options12Active = true; }};
    runtime::Alarm asking_{*this, [this] { askToWatch(); }};
};

/// The panel's promotion of the maker's other game.
class oPromotion : public runtime::Object {
public:
    oPromotion() : Object("oPromotion") {}

    void step() override;
    void drawGui(runtime::Canvas& canvas) override;
    std::optional<runtime::Rect> box() const override;
};

}  // namespace portrait
