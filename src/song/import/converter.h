// Merges the tracks of a player's MIDI file into the one track that the song reader takes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace song {

struct ConvertedSong {
    /// A file of format 0 in which every event has its status byte, and every note ends by a note-off.
    std::string bytes;
    /// Two hands that shared a channel were moved to channels 1 and 2.
    bool splitted_to_piano = false;
};

/// Converts as much as can be read. Empty for what is no MIDI file, has no musical time, or is of format 2,
/// whose tracks are songs of their own.
std::optional<ConvertedSong> convert_to_format_0(std::string_view bytes);

}  // namespace song
