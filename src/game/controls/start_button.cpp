/*
 * Shows the large start button until the player taps it or presses Space, then sets the game going
 * and removes itself. Neither input starts the game directly: both set the starting_ alarm, whose
 * callback is start(), so the object is not destroyed in the middle of its own drawGui(). start()
 * brings the scene out of its waiting state, and the master level takes a different last step from
 * the others.
 */
#include "game/controls/start_button.h"

#include <cmath>
#include <utility>

#include "app/fonts.h"
#include "app/helpers.h"
#include "app/storage/progress.h"
#include "app/text/translation.h"
#include "game/controls/pausing.h"
#include "game/controls/widgets.h"
#include "game/mode.h"
#include "game/paint/rhythm_line.h"
#include "runtime/audio/effects.h"
#include "runtime/engine.h"

namespace game {
namespace {

constexpr runtime::Sprite sStartGame{"sStartGame", runtime::origin::centre};
constexpr runtime::Point centre{screenMiddle, 810};
constexpr double radius = 200;

bool isInside(runtime::Point at) {
    // The picture is round, so the corners of box() do not count: a point 190 right and 190 below
    // the centre is about 269 away, beyond the 200 allowed.
    return std::hypot(at.x - centre.x, at.y - centre.y) <= radius;
}

}  // namespace

oStartGame_ZUB::oStartGame_ZUB(Scene& scene)
    : Object("oStartGame_ZUB"),
      scene_(scene),
      txt_put_smartphone_(app::getTranslation("put_smartphone", 2)) {}

void oStartGame_ZUB::create() {
    runtime::playEffect(runtime::Effect::mouseClick);
    scene_.hub.allowDetection = false;
}

void oStartGame_ZUB::drawGui(runtime::Canvas& canvas) {
    // Space does not pass through touch(), so it has to check the modal lock itself. It is read
    // ahead of the picker test and therefore also works while a picker is open.
    if (runtime::input().keyPressed(runtime::Key::Space) && !app::global.exitingMode) starting_.set(1);
    if (isPickerOpen()) return;

    bobbing_.advance(runtime::frameFactor());
    canvas.sprite(sStartGame, centre, {.scale = bobbing_.scale()});
    if (isRealPianoMode()) drawPianoHint(canvas);
    followFinger();
}

std::optional<runtime::Rect> oStartGame_ZUB::box() const {
    return runtime::Rect::around(centre, {2 * radius, 2 * radius});
}

void oStartGame_ZUB::drawPianoHint(runtime::Canvas& canvas) const {
    constexpr runtime::Point at{screenMiddle, 990};
    constexpr double fullScale = 0.55;
    constexpr runtime::Font font = app::fn_regular_120;
    // The English sentence at full scale sets the widest room; a longer translation is shrunk to
    // fit that same width.
    const double room =
        fullScale * font.width("Place your smartphone on the piano and find the middle C key.    ");
    const double scale = app::limit_text_size(font, fullScale, txt_put_smartphone_, room);
    const runtime::Size size = font.measure(txt_put_smartphone_);

    canvas.roundedRectangle(runtime::Rect::around(at, {size.width * scale + 40, size.height * scale + 20}),
                            16, {runtime::colour::black});
    app::drawSet(canvas, font, runtime::colour::orange, runtime::HAlign::centre, runtime::VAlign::middle);
    canvas.text(at, txt_put_smartphone_, {.scale = scale});
}

void oStartGame_ZUB::followFinger() {
    const runtime::Finger& finger = touch();
    if (finger.pressed) pressed_ = isInside(finger.gui);
    // The tap must both begin and end inside the circle. The exchange stands before the second
    // test so that a release outside also clears the press.
    if (finger.released && std::exchange(pressed_, false) && isInside(finger.gui)) starting_.set(1);
}

void oStartGame_ZUB::start() {
    PlayState& state = scene_.state;
    if (isWatchLevel()) app::addWatchMedal(app::global.currentMidiFile);
    if (scene_.sheet) scene_.sheet->set_sheet_sur_w_h();
    resume(scene_);
    showBanner();
    state.awaitsStart = false;
    // The master level only sets the frames of the countdown here and leaves isGameStarted alone;
    // every other level counts as started at once.
    if (isMasterLevel()) {
        state.blink_accuracy = oKeepRyhtm::countdownFrames;
    } else {
        state.isGameStarted = true;
    }
    destroy();
}

}  // namespace game
