// Scripts for buttons that no box offers any more: the questions once asked before a real-piano game.
#pragma once

#include "song/song_entry.h"

namespace catalogue {

/// Leaves the box open, and only says that the button works.
void btn_scr_OKAY();

/// The player has a piano: the microphone is asked for.
void have_piano_ask_mic_permission();
/// The player has none: the keyboard on the screen is suggested.
void dont_have_piano_suggest_virtual_piano();

/// The player would first watch the song played.
void btn_yes_first_watch_method(const song::SongEntry& song);
/// The player needs no demonstration: the watching counts as done, and the song starts on the real piano.
void btn_not_first_watch_method(const song::SongEntry& song);

}  // namespace catalogue
