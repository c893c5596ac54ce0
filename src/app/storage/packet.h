// The JSON files that come from the server. They may be spread over lines, with comment lines between.
#pragma once

#include <string>
#include <string_view>

namespace app {

/// The lines of the text, joined, without those that are blank or begin with "//".
std::string packetOf(std::string_view content);
/// The same of a file of the player's data.
std::string get_packet_from_file(std::string_view path);

}  // namespace app
