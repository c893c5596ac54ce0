// What the developer's writers of ".dat" files share.
#pragma once

#include <string_view>

namespace song {

/// Asks for a file name and saves the bytes. False when the dialog was cancelled or the write failed.
bool saveDatFile(std::string_view bytes);

/// The closing lines on the debug console: `printResults`, then further lines, then `printRule`.
void printResults(std::string_view sizeLabel, std::size_t size);
void printRule();

}  // namespace song
