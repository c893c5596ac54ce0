// The JSON files that come from the server. They may be spread over lines, with comment lines between.
#pragma once

#include <string>
#include <string_view>

namespace app {

/// The lines of a file of the player's data, joined, without those that are blank or begin with "//".
std::string get_packet_from_file(std::string_view path);

}  // namespace app
