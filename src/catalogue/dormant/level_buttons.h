// The buttons under a song item of the older portrait menu: one to play, or, once the song had been
// played, one for each level.
#pragma once

#include <array>

#include "app/game_level.h"
#include "catalogue/dormant/older_item.h"
#include "catalogue/widgets/tap.h"
#include "runtime/colour.h"

namespace catalogue {

/// A level as its button offered it: how hard it made the song, and its colour.
struct DifficultyLevel {
    int k;  ///< its place in the row, counted from the screen's edge
    app::GameLevel difficultyOfButton;
    double difficultyFactor;
    double blockLengthFactor;
    runtime::Colour colour;
};

constexpr runtime::Colour silverLevel = 12632256;
constexpr runtime::Colour yellowLevel = 65535;
constexpr runtime::Colour orangeLevel = 4235519;

constexpr std::array<DifficultyLevel, 4> difficultyLevels{{
    {3, app::levelTilesEasy, 1, 1.1, orangeLevel},
    {2, app::levelWatch, 0.8, 1, silverLevel},
    {1, app::levelPractice, 0.9, 1, yellowLevel},
    {0, app::levelMaster, 1, 1.1, orangeLevel},
}};

/// Stays under its item, wears the medal of its level, and goes with the item.
class oDifficultyButton : public runtime::Object {
public:
    oDifficultyButton(OldSongItem& father, const DifficultyLevel& level)
        : Object("oDifficultyButton"), fatherID(father), level_(level) {}

    const DifficultyLevel& level() const { return level_; }

    void create() override;
    void endStep() override;
    void draw(runtime::Canvas& canvas) override;
    std::optional<runtime::Rect> box() const override;

private:
    runtime::Handle<OldSongItem> fatherID;
    DifficultyLevel level_;
};

/// The play button of a song not played yet. A press only selects it: nothing follows yet.
class oChoose_portrait : public runtime::Object {
public:
    explicit oChoose_portrait(OldSongItem& father) : Object("oChoose_portrait"), fatherID(father) {}

    bool isSelected() const { return isSelected_; }

    void step() override;
    void endStep() override;
    void draw(runtime::Canvas& canvas) override;
    std::optional<runtime::Rect> box() const override;

private:
    runtime::Handle<OldSongItem> fatherID;
    Tap tap_;
    bool isSelected_ = false;
};

}  // namespace catalogue
