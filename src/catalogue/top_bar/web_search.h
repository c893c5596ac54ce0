// For a song that the catalogue lacks, the player is sent to the web to find its MIDI file.
#pragma once

#include <string>
#include <string_view>

namespace catalogue {

/// The typed text is percent-encoded, so nothing in it can change what the address means.
std::string webSearchAddress(std::string_view typed);

}  // namespace catalogue
