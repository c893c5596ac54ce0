// One font file: its measures, in ems, and its glyphs as pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/geometry.h"

namespace runtime {

struct GlyphBitmap {
    int left = 0;  ///< from the pen's place on the baseline to the bitmap's top-left corner
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

class Typeface {
public:
    /// Bytes that are not a font give a face without glyphs.
    explicit Typeface(std::string bytes);
    ~Typeface();

    double ascender() const { return ascender_; }
    double lineHeight() const { return lineHeight_; }
    bool hasGlyph(char32_t codePoint) const;
    double advance(char32_t codePoint);
    /// The box that the glyph's ink covers, in ems from the pen's place on the baseline, y growing
    /// downward; empty for a blank.
    Rect ink(char32_t codePoint);

    /// Unhinted, at this many pixels to the em across and down.
    GlyphBitmap render(char32_t codePoint, int pixelsAcross, int pixelsDown);

private:
    struct Face;

    std::unique_ptr<Face> face_;
    double ascender_ = 1;
    double lineHeight_ = 1;
    std::unordered_map<char32_t, double> advances_;
    std::unordered_map<char32_t, Rect> inks_;
};

}  // namespace runtime
