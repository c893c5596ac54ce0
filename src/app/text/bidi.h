// The bidirectional algorithm of the character database, for a line that is a paragraph of its own: the
// level of each character, and the order in which the characters are drawn from left to right.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace app {

/// The level of a character that the algorithm takes out of the text: the embeddings and overrides, and
/// the characters without a direction of their own, such as the joiners and the byte-order mark.
constexpr std::uint8_t noLevel = 0xFF;

/// Each character's level when the line is read as one paragraph of this level (0 from left to right, 1
/// from right to left); its blanks before a tab and at its end stand at the paragraph's level.
std::vector<std::uint8_t> bidiLevels(std::u32string_view line, std::uint8_t paragraphLevel);

/// The positions of the characters in the order in which they are drawn, from left to right, without
/// those that have no level.
std::vector<size_t> drawingSequence(const std::vector<std::uint8_t>& levels);

/// Whether the game reads a line from right to left: when a letter of Hebrew, Arabic or another script
/// written that way is in it.
bool readsFromRightToLeft(std::u32string_view line);

/// The line as it is drawn from left to right. A mark comes after its letter, brackets and signs such as
/// "<" that read from right to left are mirrored, and the characters without a level are left out.
std::u32string inDrawingOrder(std::u32string_view line, bool rightToLeft);

}  // namespace app
