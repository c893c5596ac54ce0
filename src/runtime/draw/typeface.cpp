/*
 * Reads a font from memory through FreeType, and gives measures in ems with y downward, to be
 * multiplied by a font size. Advances and ink boxes are cached at first use, while bitmaps are
 * rendered anew on each call. The constructor also reads the font's table of mark places, which
 * `markStep` uses to seat a mark on a letter; without an entry it centres the mark instead. Bytes
 * that are no font leave the face null, and every measure is then zero.
 */
#include "runtime/draw/typeface.h"

#include <freetype/freetype.h>
#include <freetype/tttables.h>

#include <algorithm>

namespace runtime {
namespace {

/// The table that the font builder writes: two counts, then records of a character, a kind and a
/// point, in font units with y upward, all big-endian.
constexpr FT_ULong markTable = FT_MAKE_TAG('M', 'R', 'K', 'P');
// Two counts of two bytes each.
constexpr size_t countsSize = 4;
// Four bytes of character, then two each for the kind, x and y.
constexpr size_t recordSize = 10;

// Does not check the range: the caller makes sure that `at + length` lies within the bytes. The
// bytes 1 and 2 give 258.
std::uint32_t bigEndian(const std::vector<FT_Byte>& bytes, size_t at, size_t length) {
    std::uint32_t value = 0;
    for (size_t i = 0; i < length; ++i) value = value << 8 | bytes[at + i];
    return value;
}

double signedUnits(const std::vector<FT_Byte>& bytes, size_t at) {
    // The narrowing restores the sign: 0xFFFE becomes -2.
    return static_cast<std::int16_t>(bigEndian(bytes, at, 2));
}

// One letter can have a place for each kind of mark. Letter 0x41 with kind 2 gives 0x410002.
std::uint64_t letterKey(char32_t letter, int kind) {
    return static_cast<std::uint64_t>(letter) << 16 | static_cast<std::uint16_t>(kind);
}

}  // namespace

struct Typeface::Face {
    explicit Face(std::string fileBytes) : bytes(std::move(fileBytes)) {
        FT_Init_FreeType(&library);
        const auto* data = reinterpret_cast<const FT_Byte*>(bytes.data());
        if (FT_New_Memory_Face(library, data, static_cast<FT_Long>(bytes.size()), 0, &face) != 0)
            face = nullptr;
    }
    // The face points into this object's bytes, and a copy would release the same library twice.
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    // Releasing the library closes its faces as well. This runs before the members are destroyed,
    // so the bytes are still there.
    ~Face() { FT_Done_FreeType(library); }

    double toEms(FT_Pos units) const { return static_cast<double>(units) / face->units_per_EM; }
    // FreeType loads into the face's one glyph slot, so a result must be read before the next
    // load.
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
    // A descender below the baseline is negative, so subtracting adds it: 800 and -200 in a font
    // of 1000 units make 1 em.
    lineHeight_ = face_->toEms(face_->face->ascender - face_->face->descender);

    FT_ULong length = 0;
    // Without a buffer and with length 0, the call reports the table's size. A font without the
    // table keeps both maps empty.
    if (FT_Load_Sfnt_Table(face_->face, markTable, 0, nullptr, &length) != 0 || length < countsSize) return;
    std::vector<FT_Byte> table(length);
    FT_Load_Sfnt_Table(face_->face, markTable, 0, table.data(), &length);
    const size_t markCount = bigEndian(table, 0, 2);
    const size_t letterCount = bigEndian(table, 2, 2);
    // Checked before any record is read: 2 marks and 3 letters need 4 + 5 * 10 = 54 bytes, and a
    // shorter table is left out entirely.
    if (length < countsSize + (markCount + letterCount) * recordSize) return;
    for (size_t record = 0; record < markCount + letterCount; ++record) {
        const size_t at = countsSize + record * recordSize;
        const auto character = static_cast<char32_t>(bigEndian(table, at, 4));
        const auto kind = static_cast<int>(bigEndian(table, at + 4, 2));
        const Point point{face_->toEms(static_cast<FT_Pos>(signedUnits(table, at + 6))),
                          -face_->toEms(static_cast<FT_Pos>(signedUnits(table, at + 8)))};
        // Marks come first, each with its kind and the point by which it is attached; the letters'
        // places follow.
        if (record < markCount) {
            marks_[character] = {kind, point};
        } else {
            letterPlaces_[letterKey(character, kind)] = point;
        }
    }
}

// Defined here because destroying the face needs its complete type.
Typeface::~Typeface() = default;

bool Typeface::hasGlyph(char32_t codePoint) const {
    return face_->face && FT_Get_Char_Index(face_->face, codePoint) != 0;
}

double Typeface::advance(char32_t codePoint) {
    const auto [entry, isNew] = advances_.try_emplace(codePoint, 0);
    // Unscaled loading gives font units, whatever pixel size `render` has set. A failed load
    // leaves 0 in the cache and is not tried again.
    if (isNew && face_->load(codePoint, FT_LOAD_NO_SCALE)) {
        entry->second = face_->toEms(face_->face->glyph->metrics.horiAdvance);
    }
    return entry->second;
}

Rect Typeface::ink(char32_t codePoint) {
    const auto [entry, isNew] = inks_.try_emplace(codePoint);
    if (isNew && face_->load(codePoint, FT_LOAD_NO_SCALE)) {
        const FT_Glyph_Metrics& metrics = face_->face->glyph->metrics;
        // FreeType measures the top edge upward from the baseline, hence the minus: 700 of 1000
        // units gives -0.7.
        entry->second = {face_->toEms(metrics.horiBearingX), -face_->toEms(metrics.horiBearingY),
                         face_->toEms(metrics.width), face_->toEms(metrics.height)};
    }
    return entry->second;
}

bool Typeface::isMark(char32_t codePoint) {
    if (marks_.contains(codePoint)) return true;
    const Rect glyphInk = ink(codePoint);
    // Recognises marks that the table does not list: they have ink but do not move the pen.
    return advance(codePoint) == 0 && glyphInk.width > 0 && glyphInk.height > 0;
}

Point Typeface::markStep(char32_t letter, char32_t mark) {
    if (const auto place = marks_.find(mark); place != marks_.end()) {
        const auto taking = letterPlaces_.find(letterKey(letter, place->second.kind));
        // Brings the mark's point onto the letter's: a place at (0.3, -0.7) and a mark's point at
        // (0.1, -0.5) give a step of (0.2, -0.2).
        if (taking != letterPlaces_.end()) return taking->second - place->second.point;
    }
    const Rect letterInk = ink(letter);
    const Rect markInk = ink(mark);
    // Lines up the middles of both inks and leaves the height as the font drew it. Middles at 0.3
    // and -0.1 give a step of 0.4.
    return {letterInk.x + letterInk.width / 2 - (markInk.x + markInk.width / 2), 0};
}

GlyphBitmap Typeface::render(char32_t codePoint, int pixelsAcross, int pixelsDown) {
    if (!face_->face || FT_Set_Pixel_Sizes(face_->face, pixelsAcross, pixelsDown) != 0) return {};
    if (!face_->load(codePoint, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};

    const FT_GlyphSlotRec& slot = *face_->face->glyph;
    GlyphBitmap glyph{slot.bitmap_left, -slot.bitmap_top, static_cast<int>(slot.bitmap.width),
                      static_cast<int>(slot.bitmap.rows)};
    for (int row = 0; row < glyph.height; ++row) {
        // Rows lie `pitch` bytes apart, which can be more than the width, so each is copied by
        // itself. The copy is needed because the next load reuses the slot.
        const std::uint8_t* start = slot.bitmap.buffer + static_cast<std::ptrdiff_t>(row) * slot.bitmap.pitch;
        glyph.coverage.insert(glyph.coverage.end(), start, start + glyph.width);
    }
    return glyph;
}

}  // namespace runtime
