// The characters that are drawn as nothing, wherever they stand.
#pragma once

namespace runtime {

/// A mark of direction, an embedding or an isolate, a joiner, a byte-order mark, a soft hyphen, a
/// variation selector or a control character other than the tab and the line break: none of them has
/// ink or width.
bool drawsNothing(char32_t c);

}  // namespace runtime
