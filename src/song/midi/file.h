// The chunks of a Standard MIDI File.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace song::midi {

struct File {
    int format = 0;
    int division = 0;  ///< ticks in a quarter note
    /// The events of each track, as views of the bytes that were parsed.
    std::vector<std::string_view> tracks;
};

/// Unknown chunks are passed over, and a track that is cut short keeps what it has. Empty when the header
/// is missing, or does not count time in fractions of a quarter note.
std::optional<File> parseFile(std::string_view bytes);

/// A whole file of format 0 around the events of its one track.
std::string singleTrackFile(int division, std::string_view events);

std::uint32_t bigEndian(std::string_view bytes);

}  // namespace song::midi
