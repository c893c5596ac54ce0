// The road from the import button to a stored song, and back to the menu with that song on top.
#pragma once

#include <string_view>

#include "runtime/device/events.h"

namespace song {

/// The import button. The desktop asks for a file and imports it at once; the phone opens its file picker.
void import_midi_now();

/// Imports what the phone's picker answered, and restarts the program on the imported-songs tab.
void script_replace_oListener_NewMidiFile(const runtime::PickedFile& picked);

/// Converts, saves and lists the file at `path` under the title that `name` gives. When that fails the
/// player is told, and nothing is left behind.
bool upload_new_file_dialog(std::string_view name, std::string_view path);

}  // namespace song
