#include "boot/reset.h"

#include "app/global.h"
#include "app/rooms.h"
#include "app/storage/progress.h"
#include "boot/finger_overlay.h"
#include "runtime/engine.h"

namespace boot {
namespace {

template <typename T>
void createUnlessPresent(runtime::Depth depth) {
    if (!runtime::find<T>(runtime::Among::all)) runtime::create<T>(depth).persistent = true;
}

void resetFrame() {
    app::global.currentGameLevel = app::levelUnset;
    app::global.currentMidiFile.clear();
    app::global.category = 0;
    app::global.fromMenuRoom = false;
    app::read_ini_score();
}

}  // namespace

void createLongLivedObjects() {
    constexpr runtime::Depth fingerDepth = -1000;
    if (app::global.showFinger) createUnlessPresent<oFingerMouse>(fingerDepth);
}

void globals_init_before_game() {
    createLongLivedObjects();
    resetFrame();
    app::roomChange(app::roomChangeMenu);
}

}  // namespace boot
