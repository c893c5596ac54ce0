/*
 * Shows the title and then a second word, each for one alarm's length, and hands over to the reset
 * that opens the menu. The title's alarm starts the second one, whose end calls handOver. On the
 * desktop, or after an import, create goes straight to handOver.
 */
#include "boot/splash.h"

#include "app/fonts.h"
#include "app/global.h"
#include "app/helpers.h"
#include "app/logical_screen.h"
#include "boot/reset.h"
#include "runtime/engine.h"

namespace boot {
namespace {

constexpr int stageFrames = 50;
/// Longer than a stage, so that a word is there from its first frame, at a little under half strength.
constexpr double fadeFrames = 90;

constexpr runtime::Colour night = runtime::rgb(18, 24, 48);
constexpr runtime::Colour dusk = runtime::rgb(44, 38, 92);

struct Word {
    std::string_view text;
    runtime::Colour colour;
    double scale;
    double height;  ///< as a share of the screen's
};

void fadeIn(runtime::Canvas& canvas, const Word& word, const runtime::Alarm& stage) {
    // With 50 frames left the strength is 40 / 90, about 0.44; with none left it is 1.
    const double alpha = (fadeFrames - stage.left()) / fadeFrames;
    app::drawSet(canvas, app::titleFont, word.colour, runtime::HAlign::centre, runtime::VAlign::middle,
                 alpha);
    canvas.text({app::global.ww / 2, app::global.hh * word.height}, word.text, {.scale = word.scale});
}

}  // namespace

void oSplash::create() {
    const bool restartedAfterImport = app::global.new_import_expand;
    if (runtime::isDesktop()) app::orientation_fix_on_current_state(false);
    if (runtime::isDesktop() || restartedAfterImport) {
        app::noteDeviceSide();
        // Returns before the title's alarm is set, so that handOver does not run a second time.
        return handOver();
    }
    app::set_menu_camera_wrap();
    titleStage_.set(stageFrames);
    createImportListener();
}

void oSplash::step() {
    app::set_menu_camera_wrap();
}

void oSplash::draw(runtime::Canvas& canvas) {
    constexpr double titleScale = 1.35;
    canvas.rectangle(runtime::Rect::ofSize(app::logicalScreen()), runtime::Paint::vertical(night, dusk));
    fadeIn(canvas, {"Quorvel", runtime::colour::white, titleScale, 0.4}, titleStage_);
    // The second word waits until showEdition has started its alarm.
    if (!editionStage_.running()) return;
    // Landscape has less height to share out, so the word sits 0.15 of it below the title instead
    // of 0.1.
    const double height = app::is_landscape() ? 0.55 : 0.5;
    fadeIn(canvas, {"Tutorials", runtime::colour::orange, 1.3 * titleScale, height}, editionStage_);
}

void oSplash::showEdition() {
    editionStage_.set(stageFrames);
}

void oSplash::handOver() {
    // Set before the reset, because that already changes to the menu's room.
    if (!runtime::isDesktop()) app::global.windows_orientation = app::WindowShape::landscape;
    globals_init_before_game();
}

}  // namespace boot
