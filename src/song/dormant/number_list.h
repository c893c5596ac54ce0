// A song as a flat list of numbers, and its two forms in a ".dat" file. A record is five values and a
// section closes with its trail and -9; the last one closes with -9 alone, and -1000 ends the list.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "song/ranges.h"
#include "song/section.h"

namespace song {

using NumberList = std::vector<int>;

constexpr int devArrayEnd = -1000;

NumberList toNumberList(const Sections& sections);
/// The part of the list that a file stores: all before its end mark.
std::span<int> storedValues(NumberList& list);

/// Values above 10000, which are the tempos, go to hundreds so that they fit into 16 bits.
void scaleForShorts(std::span<int> values);

enum class ValueWidth { shortValues = 2, longValues = 4 };

/// Signed and little-endian. A value that does not fit is stored as the nearest that does.
std::string packValues(std::span<const int> values, ValueWidth width);
/// At most `count` values of 16 bits: fewer when the bytes end before.
NumberList unpackShorts(std::string_view bytes, std::size_t count);

/// From the softest sounding note of channel 1 to the loudest note of any channel.
Range velocityRange(std::span<const int> values);

}  // namespace song
