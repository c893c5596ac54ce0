/*
 * Gives a level button its medal when the progress holds at least one for that level, works out
 * the medal's place from the button's box whenever it is asked, and removes the medal once that
 * box is gone.
 */
#include "catalogue/dormant/medal.h"

#include "runtime/draw/canvas.h"
#include "runtime/engine.h"

namespace catalogue {
namespace {

constexpr runtime::Sprite sMedal{"sMedal", runtime::origin::centre};
/// Over the level buttons.
constexpr runtime::Depth graphicsOverButtons = 750;
/// Low on the button, a little to the right.
constexpr runtime::Point medalShift{60, 160 - 20};

}  // namespace

void createMedals(runtime::Object& button, app::GameLevel level, const app::SongProgress& progress) {
    if (app::medalsOf(progress, level) >= 1) runtime::create<oMedal>(graphicsOverButtons, button, medalShift);
}

std::optional<runtime::Rect> oMedal::box() const {
    const runtime::Object* father = fatherID.get();
    if (!father || !father->box()) return std::nullopt;
    return sMedal.box(father->box()->topLeft() + shift_);
}

void oMedal::endStep() {
    // No box means that the wearer is gone or has none itself, as a level button has none without
    // its song item.
    if (!box()) destroy();
}

void oMedal::draw(runtime::Canvas& canvas) {
    if (const auto medal = box()) canvas.spriteStretched(sMedal, *medal, runtime::rgb(255, 196, 40));
}

}  // namespace catalogue
