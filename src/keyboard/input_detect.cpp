/*
 * Runs the keyboard through a frame: the begin step updates the range of keys in view and lets the
 * fingers play, the step calls the host's judge, and the end of drawing lays the host's painting
 * over the octaves. Whenever play is barred, free play is suspended so that no key stays held.
 */
#include "keyboard/input_detect.h"

#include <utility>

#include "app/global.h"
#include "app/logical_screen.h"
#include "keyboard/camera/game_camera.h"
#include "keyboard/global.h"
#include "keyboard/painting.h"
#include "keyboard/picker/program_pick.h"
#include "runtime/engine.h"
#include "sound/global.h"

namespace keyboard {

oInputDetect::oInputDetect(Host host)
    : Object("oInputDetect"),
      keys_Current_Playing(host.labels),
      host_(std::move(host)),
      backFromBackground_(*this, app::lockLandscapeByTilt) {}

void oInputDetect::create() {
    app::global.firstEnterToMenu = false;
    app::fixLogicalScreen(keyboardScreen);
    sound::global.priority = 0;
    // The whole keyboard counts as in view until a camera narrows it.
    global.most_left_key = lowestNote;
    global.most_right_key = highestNote;
}

void oInputDetect::beginStep() {
    // Returns before the range is updated, so it stands still while the picker is open.
    if (isInstrumentGridOpen()) return freePlay_.suspend();

    if (const cam_zub* camera = runtime::find<cam_zub>()) {
        get_min_max_key_on_screen(camera->camera_most_left(), camera->camera_most_right());
    }
    if (!mayPlay()) return freePlay_.suspend();
    freePlay_.listen();
}

bool oInputDetect::mayPlay() const {
    // An empty callback allows play.
    return allowDetection && (!host_.allowsFreePlay || host_.allowsFreePlay());
}

void oInputDetect::step() {
    if (host_.judgePresses) host_.judgePresses();
    if (runtime::input().appPaused()) backFromBackground_.set(1);
}

void oInputDetect::drawEnd(runtime::Canvas& canvas) {
    draw_octaves(canvas);
    if (host_.paintKeys) host_.paintKeys(canvas, keys_Current_Playing);
}

void oInputDetect::audioPlayback(const runtime::BufferPlayed& notice) {
    freePlay_.audioPlayback(notice);
}

}  // namespace keyboard
