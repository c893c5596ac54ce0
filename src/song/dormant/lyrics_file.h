// A song's lyrics in a ".dat" file: lines of UTF-8, each closed by a zero byte, up to the line "*".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace song {

using Lyrics = std::vector<std::string>;

constexpr std::string_view lastLyricsLine = "*";

std::string packLyrics(const Lyrics& lines);
/// Up to and including the "*" line, or as far as the bytes go.
Lyrics unpackLyrics(std::string_view bytes);

/// The built-in lyric: "Adon Olam", a medieval Hebrew hymn, in typing order.
Lyrics arraySongText_ToBuffer();

}  // namespace song
