#include "app/storage/packet.h"

#include "app/text/pieces.h"
#include "runtime/engine.h"

namespace app {

std::string get_packet_from_file(std::string_view path) {
    const std::string content = runtime::files().readData(path).value_or("");
    std::string packet;
    for (std::string_view line : split(content, '\n')) {
        if (line.ends_with('\r')) line.remove_suffix(1);
        const size_t start = line.find_first_not_of(' ');
        if (start != line.npos && !line.substr(start).starts_with("//")) packet += line;
    }
    return packet;
}

}  // namespace app
