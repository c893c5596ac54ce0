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

    /// An accent or a point, drawn on the character before it without moving the pen.
    bool isMark(char32_t codePoint);
    /// The step from a letter's pen place to that of a mark on it, in ems, y growing downward: the
    /// places where the font puts such a mark on that letter, or else the mark centred over the
    /// letter's ink.
    Point markStep(char32_t letter, char32_t mark);

    /// Unhinted, at this many pixels to the em across and down.
    GlyphBitmap render(char32_t codePoint, int pixelsAcross, int pixelsDown);

private:
    struct Face;

    std::unique_ptr<Face> face_;
    double ascender_ = 1;
    double lineHeight_ = 1;
    std::unordered_map<char32_t, double> advances_;
    std::unordered_map<char32_t, Rect> inks_;
    /// From the font's table of mark places: each mark's kind and its point that goes on a letter,
    /// and for each letter and kind of mark, the point that takes it; in ems, y downward.
    struct MarkPlace {
        int kind = 0;
        Point point;
    };
    std::unordered_map<char32_t, MarkPlace> marks_;
    std::unordered_map<std::uint64_t, Point> letterPlaces_;
};

}  // namespace runtime
