/*
 * Converts lyrics between a list of lines and one run of zero-terminated bytes, and holds a
 * built-in lyric that ends with the "*" line.
 */
#include "song/dormant/lyrics_file.h"

#include <algorithm>

namespace song {

std::string packLyrics(const Lyrics& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + '\0';
    return bytes;
}

Lyrics unpackLyrics(std::string_view bytes) {
    Lyrics lines;
    while (!bytes.empty()) {
        const std::string& line = lines.emplace_back(bytes.substr(0, bytes.find('\0')));
        if (line == lastLyricsLine) break;
        // An unclosed last line has no zero byte to skip, so the step is capped at the bytes left,
        // which ends the loop.
        bytes.remove_prefix(std::min(line.size() + 1, bytes.size()));
    }
    return lines;
}

Lyrics arraySongText_ToBuffer() {
    return {
        "",
        "אדון עולם אשר מלך",
        "בטרם כל יציר נברא",
        "לעת נעשה בחפצו כל",
        "אזי מלך שמו נקרא",
        "",
        "ואחרי ככלות הכל",
        "לבדו ימלוך נורא",
        "והוא היה והוא הווה",
        "והוא יהיה בתפארה",
        std::string(lastLyricsLine),
    };
}

}  // namespace song
