// The medal that an older level button wore once its level had been played.
#pragma once

#include "app/game_level.h"
#include "app/storage/progress.h"
#include "runtime/objects/object.h"

namespace catalogue {

/// Stays by the object that wears it, and goes with it.
class oMedal : public runtime::Object {
public:
    oMedal(runtime::Object& father, runtime::Point shift)
        : Object("oMedal"), fatherID(father), shift_(shift) {}

    void endStep() override;
    void draw(runtime::Canvas& canvas) override;
    std::optional<runtime::Rect> box() const override;

private:
    runtime::Handle<runtime::Object> fatherID;
    runtime::Point shift_;  ///< from the father's top left corner to the medal's centre
};

/// A medal on the level button when the song has that level's medal; none otherwise.
void createMedals(runtime::Object& button, app::GameLevel level, const app::SongProgress& progress);

}  // namespace catalogue
