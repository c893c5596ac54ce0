/*
 * Prints by length, because a string_view need not end in a null.
 */
#include "runtime/log.h"

#include <cstdio>

namespace runtime {

void logLine(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace runtime
