// The debug console.
#pragma once

#include <string_view>

namespace runtime {

/// Writes one diagnostic line to standard error.
void logLine(std::string_view line);

}  // namespace runtime
