/*
 * Writes a choice into the app and song globals, and then changes the room. The piano and the
 * tiles game share the first and last steps, and differ in the flags set between them. The globals
 * have to be complete before the room changes.
 */
#include "catalogue/start/start_game.h"

#include "app/global.h"
#include "app/rooms.h"
#include "keyboard/global.h"
#include "runtime/audio/mixer.h"
#include "runtime/engine.h"
#include "song/global.h"
#include "song/selection.h"

namespace catalogue {
namespace {

constexpr int tileLanes = 5;
constexpr int rightHandChannel = 1;

void selectSong(const GameChoice& choice) {
    song::selectSongGlobals(choice.song, choice.difficultyOfButton);
    // Asked after the song globals are set, since isImported takes no song and goes by the
    // selected one.
    if (song::isImported()) app::global.category = app::categoryImportedFiles;
    app::global.currentMidiFile = choice.song.fileName;
    app::global.sheet_merged_app_mode = choice.withSheet;
    app::global.new_import_message = false;
}

void goto_game(std::string_view room) {
    app::global.backFromGame = false;
    app::global.fromMenuRoom = true;
    app::global.exitingMode = false;
    runtime::screens().goTo(room);
}

void choose_piano_game(const GameChoice& choice) {
    const bool watching = choice.difficultyOfButton == app::levelWatch;
    selectSong(choice);
    app::set_channels_colors();
    app::global.playAutomatic = watching;
    app::global.pitchDetection = choice.onRealPiano;
    // Needs selectSong to have run. In other cases the channel is left as it was, which after
    // forgetLastGame is the right hand's.
    if (watching && (song::isImported() || song::global.show_two_hands))
        song::global.channelForGame = song::allChannels;
    goto_game(app::rm_GAME_LANDSCAPE);
}

void choose_tiles_game(const GameChoice& choice) {
    app::global.portrait = true;
    app::global.rows = tileLanes;
    selectSong(choice);
    goto_game(app::rm_GAME_PORTRAIT);
}

}  // namespace

void startGame(const GameChoice& choice) {
    // Relies on the order of the levels: each one from levelTilesEasy upwards is a tiles game.
    if (choice.difficultyOfButton >= app::levelTilesEasy) return choose_tiles_game(choice);
    choose_piano_game(choice);
}

void forgetLastGame() {
    runtime::mixer().stopAll();
    app::global.pitchDetection = false;
    app::global.startFinalSpeed = false;
    song::global.transpose_shift = 0;
    // Undoes the allChannels that watching may have set, which would otherwise carry over into the
    // next game.
    song::global.channelForGame = rightHandChannel;
    song::global.speedListen = 1;
    keyboard::global.capture_more_above_keyb = 0;
    keyboard::global.camera_type = keyboard::CameraType::cameraAutomatic;
}

}  // namespace catalogue
