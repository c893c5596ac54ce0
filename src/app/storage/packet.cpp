/*
 * Joins the lines of a text into one string, with nothing between them; an unreadable file gives
 * an empty one.
 */
#include "app/storage/packet.h"

#include "app/text/pieces.h"
#include "runtime/engine.h"

namespace app {

std::string packetOf(std::string_view content) {
    std::string packet;
    for (std::string_view line : split(content, '\n')) {
        if (line.ends_with('\r')) line.remove_suffix(1);
        const size_t start = line.find_first_not_of(' ');
        // Only a line that opens with "//" is dropped; the same mark further along stays.
        if (start != line.npos && !line.substr(start).starts_with("//")) packet += line;
    }
    return packet;
}

std::string get_packet_from_file(std::string_view path) {
    return packetOf(runtime::files().readData(path).value_or(""));
}

}  // namespace app
