// A note that is struck again while it sounds: one key cannot be down twice.
#pragma once

#include "song/song_event.h"

namespace song {

/// Inserts a note-off in front of the second strike. The file's own note-off for the first strike would
/// then cut the second one short, so it becomes a skipped record, unless it is the only one for both.
Records separateRestruckNotes(const Records& records);

}  // namespace song
