/*
 * Answers from the typeface that the library holds for the font's file: texts are measured by
 * laying them out, and em-based heights are multiplied by the size.
 */
#include "runtime/draw/font.h"

#include "runtime/draw/library.h"
#include "runtime/draw/text_layout.h"
#include "runtime/engine.h"

namespace runtime {

Size Font::measure(std::string_view text, Wrap wrap) const {
    return TextLayout(*this, text, wrap).size;
}

double Font::lineHeight() const {
    return library().typeface(file).lineHeight() * size;
}

bool Font::hasGlyph(char32_t codePoint) const {
    return library().typeface(file).hasGlyph(codePoint);
}

}  // namespace runtime
