/*
 * Describes what the player sees and what the game is doing. The texts come from the draw lists of
 * the last frame: the room's list is seen through the camera of each shown view, the gui's list is
 * laid over the whole screen. Objects, keys, tile, microphone and voices are asked of the running
 * game at the time of the call.
 */
#include "replay/look.h"

#include "app/global.h"
#include "portrait/tiles_game.h"
#include "replay/keys_in_view.h"
#include "replay/scripted_device.h"
#include "runtime/audio/mixer.h"
#include "runtime/draw/text_layout.h"
#include "runtime/engine.h"

namespace replay {
namespace {

using runtime::Mapping;
using runtime::Rect;

/// Adds the texts that show when the `source` part of the list is laid over `area`.
void collectTexts(const runtime::DrawList& list, const Rect& source, const Rect& area,
                  std::vector<Look::Text>& texts) {
    const Mapping toScreen = Mapping::between(source, area);
    for (const runtime::Command& command : list) {
        if (const auto* surface = std::get_if<runtime::SurfaceCommand>(&command.what)) {
            // A surface has a draw list of its own, so its part is walked in the same way, laid
            // over the place where the surface lands on the screen.
            collectTexts(surface->painting->commands, sourceOf(*surface), toScreen(surface->to), texts);
        }
        const auto* text = std::get_if<runtime::TextCommand>(&command.what);
        // Outline copies are left out, so that they do not repeat the text they surround.
        if (!text || text->options.outlineCopy) continue;
        const Rect box = runtime::TextLayout(text->pen.font, text->text, text->options.wrap).shownBox(*text);
        const double alpha = text->options.paint ? text->options.paint->alpha : text->pen.alpha;
        // `box` and `source` share the list's own coordinates, so they are compared before the
        // mapping to the screen.
        if (box.overlaps(source)) texts.push_back({text->text, toScreen(box), alpha});
    }
}

std::vector<Look::Text> textsOf(const runtime::Frame& frame) {
    std::vector<Look::Text> texts;
    // The room is walked once for each view, so a text that two views show is listed twice.
    for (const runtime::View& view : frame.stage.shownViews())
        collectTexts(frame.room, view.camera, view.port, texts);
    const Rect screen = Rect::ofSize(frame.stage.surface);
    collectTexts(frame.gui, screen, screen, texts);
    return texts;
}

std::vector<Look::Object> activeObjects() {
    std::vector<Look::Object> objects;
    runtime::world().forEachActive([&](const runtime::Object& object) {
        objects.push_back({std::string(object.name()), object.box()});
    });
    return objects;
}

}  // namespace

Look lookAt(const runtime::Engine& engine, const ScriptedDialogs& dialogs) {
    // Designated initialisers must follow the order of the fields in `Look`. `dialog` is skipped
    // here and filled in below, from the first unanswered one only.
    Look look{.frame = engine.frameCount(),
              .screen = runtime::screens().current(),
              .size = runtime::stage().surface,
              .objects = activeObjects(),
              .texts = textsOf(engine.lastFrame()),
              .keys = keysInView(),
              .tile = portrait::nextTileBox(),
              .recording = runtime::microphone().isOpen(),
              .voices = runtime::mixer().voiceCount(),
              .opened = dialogs.opened,
              .untranslated = {app::global.missingKeys.begin(), app::global.missingKeys.end()}};
    if (!dialogs.unanswered.empty()) look.dialog = dialogs.unanswered.front().text;
    return look;
}

}  // namespace replay
