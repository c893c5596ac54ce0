#include "app/text/bidi_class.h"

#include <algorithm>
#include <iterator>

namespace app {
namespace {

struct ClassRange {
    char32_t first;
    char32_t last;
    BidiClass bidiClass;
};

/// Sorted, and without the characters that read from left to right.
constexpr ClassRange classRanges[] = {
#include "app/text/bidi_classes.inc"
};

}  // namespace

BidiClass bidiClassOf(char32_t c) {
    const auto* range = std::ranges::lower_bound(classRanges, c, {}, &ClassRange::last);
    return range != std::end(classRanges) && range->first <= c ? range->bidiClass : BidiClass::L;
}

}  // namespace app
