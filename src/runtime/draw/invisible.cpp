/*
 * Finds by binary search whether a character lies in one of the sorted ranges.
 */
#include "runtime/draw/invisible.h"

#include <algorithm>
#include <iterator>

namespace runtime {
namespace {

struct Range {
    char32_t first;
    char32_t last;
};

/// Sorted.
constexpr Range invisibleRanges[] = {
#include "runtime/draw/invisible_characters.inc"
};

}  // namespace

bool drawsNothing(char32_t c) {
    // Finds the first range that ends at or after the character; it holds the character unless it
    // begins later.
    const auto* range = std::ranges::lower_bound(invisibleRanges, c, {}, &Range::last);
    return range != std::end(invisibleRanges) && range->first <= c;
}

}  // namespace runtime
