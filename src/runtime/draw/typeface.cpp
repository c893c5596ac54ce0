#include "runtime/draw/typeface.h"

#include <freetype/freetype.h>

#include <algorithm>

namespace runtime {

struct Typeface::Face {
    explicit Face(std::string fileBytes) : bytes(std::move(fileBytes)) {
        FT_Init_FreeType(&library);
        const auto* data = reinterpret_cast<const FT_Byte*>(bytes.data());
        if (FT_New_Memory_Face(library, data, static_cast<FT_Long>(bytes.size()), 0, &face) != 0)
            face = nullptr;
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() { FT_Done_FreeType(library); }

    double toEms(FT_Pos units) const { return static_cast<double>(units) / face->units_per_EM; }
    bool load(char32_t codePoint, FT_Int32 flags) const {
        return face && FT_Load_Char(face, codePoint, flags) == 0;
    }

    std::string bytes;  // FreeType reads them for as long as the face lives
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

Typeface::Typeface(std::string bytes) : face_(std::make_unique<Face>(std::move(bytes))) {
    if (!face_->face) return;
    ascender_ = face_->toEms(face_->face->ascender);
    lineHeight_ = face_->toEms(face_->face->ascender - face_->face->descender);
}

Typeface::~Typeface() = default;

bool Typeface::hasGlyph(char32_t codePoint) const {
    return face_->face && FT_Get_Char_Index(face_->face, codePoint) != 0;
}

double Typeface::advance(char32_t codePoint) {
    const auto [entry, isNew] = advances_.try_emplace(codePoint, 0);
    if (isNew && face_->load(codePoint, FT_LOAD_NO_SCALE)) {
        entry->second = face_->toEms(face_->face->glyph->metrics.horiAdvance);
    }
    return entry->second;
}

Rect Typeface::ink(char32_t codePoint) {
    const auto [entry, isNew] = inks_.try_emplace(codePoint);
    if (isNew && face_->load(codePoint, FT_LOAD_NO_SCALE)) {
        const FT_Glyph_Metrics& metrics = face_->face->glyph->metrics;
        entry->second = {face_->toEms(metrics.horiBearingX), -face_->toEms(metrics.horiBearingY),
                         face_->toEms(metrics.width), face_->toEms(metrics.height)};
    }
    return entry->second;
}

GlyphBitmap Typeface::render(char32_t codePoint, int pixelsAcross, int pixelsDown) {
    if (!face_->face || FT_Set_Pixel_Sizes(face_->face, pixelsAcross, pixelsDown) != 0) return {};
    if (!face_->load(codePoint, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};

    const FT_GlyphSlotRec& slot = *face_->face->glyph;
    GlyphBitmap glyph{slot.bitmap_left, -slot.bitmap_top, static_cast<int>(slot.bitmap.width),
                      static_cast<int>(slot.bitmap.rows)};
    for (int row = 0; row < glyph.height; ++row) {
        const std::uint8_t* start = slot.bitmap.buffer + static_cast<std::ptrdiff_t>(row) * slot.bitmap.pitch;
        glyph.coverage.insert(glyph.coverage.end(), start, start + glyph.width);
    }
    return glyph;
}

}  // namespace runtime
