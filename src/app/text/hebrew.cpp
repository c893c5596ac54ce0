/*
 * Passes the text to the shared bidirectional ordering with its right-to-left flag set.
 */
#include "app/text/hebrew.h"

#include "app/text/bidi.h"

namespace app {

std::u32string orderHebrew(std::u32string_view text) {
    return inDrawingOrder(text, true);
}

}  // namespace app
