/*
 * Holds the actions behind the buttons of message boxes; apart from the first, which just logs,
 * each closes the open box before it goes on.
 */
#include "catalogue/dormant/box_scripts.h"

#include "app/global.h"
#include "app/message_box.h"
#include "app/storage/progress.h"
#include "catalogue/start/launcher.h"
#include "runtime/engine.h"
#include "runtime/log.h"

namespace catalogue {

void btn_scr_OKAY() {
    runtime::logLine("script okay...");
}

void have_piano_ask_mic_permission() {
    app::end_general_message();
    runtime::microphone().requestPermission();
}

void dont_have_piano_suggest_virtual_piano() {
    app::end_general_message();
    // The old box is already closed here, so the new one takes its place.
    app::new_message_create(
        {"user_dont_have_piano_title", "user_dont_have_piano_body", {{"btn_got_it_thanks"}}});
}

void btn_yes_first_watch_method(const song::SongEntry& song) {
    app::end_general_message();
    launcher().start({song, app::levelWatch});
}

void btn_not_first_watch_method(const song::SongEntry& song) {
    app::end_general_message();
    app::global.currentMidiFile = song.fileName;
    // Declining to watch still earns the watch medal, and the song then starts at the practice
    // level on a real piano.
    app::addWatchMedal(song.fileName);
    launcher().start({.song = song, .difficultyOfButton = app::levelPractice, .onRealPiano = true});
}

}  // namespace catalogue
