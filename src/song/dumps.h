// Song data on the debug console. A position counts values: five for a record, two for a section's end.
#pragma once

#include <string_view>

#include "song/section.h"

namespace song {

constexpr int sectionEnd = -9;

/// Returns the position after the last record.
int printRecords(const Records& records, int position);
void printArrayValues_clean_fives(const Records& records);
void printArrayValues(const Sections& sections);
void printBytes(std::string_view bytes);

}  // namespace song
