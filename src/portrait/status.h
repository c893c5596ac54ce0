// What stands over the tiles game while it is played: the hearts, the progress bar, the pause button
// with the way back to the menu, and the marker of a miss.
#pragma once

#include <array>

#include "portrait/tiles_game.h"
#include "runtime/objects/object.h"

namespace portrait {

/// The three hearts. A miss spends the rightmost full one.
class oStatusBar : public runtime::Object {
public:
    explicit oStatusBar(oGame_Portrait& game) : Object("oStatusBar"), handler(game) {}

    void drawGui(runtime::Canvas& canvas) override;

    bool isFull(int heart) const { return full_.at(heart - 1); }
    /// Spends heart3, else heart2, else heart1; false when none was left.
    bool spend();
    void fillAll() { full_.fill(true); }
    int fullCount() const;

private:
    oGame_Portrait& handler;
    std::array<bool, 3> full_{true, true, true};
};

class oProgress : public runtime::Object {
public:
    explicit oProgress(oGame_Portrait& game) : Object("oProgress"), handler(game) {}

    void drawGui(runtime::Canvas& canvas) override;
    std::optional<runtime::Rect> box() const override;

private:
    oGame_Portrait& handler;
};

/// Pauses and resumes the game; while the game is paused, a house beside it leads back to the menu.
class oPausePortrait : public runtime::Object {
public:
    explicit oPausePortrait(oGame_Portrait& game) : Object("oPausePortrait"), handler(game) {}

    void step() override;
    void drawGui(runtime::Canvas& canvas) override;
    /// The pause button, while it can be pressed.
    std::optional<runtime::Rect> box() const override;
    /// The way back to the menu, while it shows.
    std::optional<runtime::Rect> exitBox() const;

private:
    bool isIdle() const;
    bool showsButton() const;

    oGame_Portrait& handler;
};

/// Blinks over the place of a miss until the strip is brought back.
class oWrongNote : public runtime::Object {
public:
    oWrongNote(oGame_Portrait& game, MissPlace place, bool force_center)
        : Object("oWrongNote"), handler(game), place_(place), force_center_(force_center) {}

    void step() override { ++age_; }
    void drawGui(runtime::Canvas& canvas) override;

private:
    runtime::Point where() const;

    oGame_Portrait& handler;
    MissPlace place_;
    bool force_center_;
    int age_ = 0;
};

}  // namespace portrait
