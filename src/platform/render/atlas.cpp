/*
 * Enters pictures and glyphs on pages and remembers where each size went. The first request for a
 * size makes its pixels, adds a border, finds room on a page and queues an upload; later requests
 * are answered from the maps. No GL call is made here: the renderer creates a texture for each of
 * pages() and fills it from takeUploads() before it draws.
 */
#include "platform/render/atlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/draw/library.h"
#include "runtime/engine.h"

namespace platform {
namespace {

using runtime::Rect;
using runtime::Size;

constexpr int sharedPageSide = 2048;
constexpr int largestSharedSide = 600;
// The border adds two pixels, so a page's side can reach 4096.
constexpr int largestTextureSide = 4094;
constexpr double mostPixels = 40e6;

/// Halves a picture's side while it stays above the shown side: linear filtering can cope with the rest.
int pictureSide(int full, double shown) {
    // A side of 1000 shown at 300 is halved once: 1000 is at least 600, but 500 is not. The result
    // never exceeds the full side.
    int side = full;
    while (side > 1 && (side >= 2 * shown || side > largestTextureSide)) side = (side + 1) / 2;
    return side;
}

/// One of two sizes an octave. Small text is rendered finer than it is shown, as it falls between pixels.
int glyphSide(double shown) {
    constexpr double smallText = 64;
    constexpr double largest = 720;
    const double wanted = std::clamp(shown < smallText ? shown * 1.4 : shown, 8.0, largest);
    // Rounds up to a half power of two, so that nearby sizes share an entry: 20 is wanted at 28,
    // whose doubled logarithm of 9.6 goes up to 10, which gives 32.
    return static_cast<int>(std::exp2(std::ceil(2 * std::log2(wanted)) / 2));
}

/// The glyph in white, inside a transparent rim that lets its edges fade out.
Image imageOf(const runtime::GlyphBitmap& bitmap) {
    Image image(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Four equal channels are white under premultiplied alpha.
            image.at(x + 1, y + 1).fill(bitmap.coverage[static_cast<size_t>(y) * bitmap.width + x]);
        }
    }
    return image;
}

/// Repeats the outermost pixels, so that filtering never reaches a neighbour on the page.
Image withBorder(const Image& image) {
    Image framed(image.width + 2, image.height + 2);
    for (int y = 0; y < framed.height; ++y) {
        for (int x = 0; x < framed.width; ++x) {
            framed.at(x, y) =
                image.at(std::clamp(x - 1, 0, image.width - 1), std::clamp(y - 1, 0, image.height - 1));
        }
    }
    return framed;
}

Rect pixelRect(int x, int y, const Image& image) {
    return {1.0 * x, 1.0 * y, 1.0 * image.width, 1.0 * image.height};
}

}  // namespace

Atlas::Region Atlas::picture(std::string_view name, Size size) {
    auto found = pictures_.find(name);
    if (found == pictures_.end()) {
        found = pictures_.emplace(name, Picture{decodePng(runtime::library().picturePng(name))}).first;
    }
    auto& [full, bySize] = found->second;
    const std::pair sides{pictureSide(full.width, size.width), pictureSide(full.height, size.height)};
    const auto [entry, isNew] = bySize.try_emplace(sides);
    if (isNew) entry->second = enter(shrunk(full, sides.first, sides.second));
    return entry->second;
}

const Atlas::Glyph& Atlas::glyph(runtime::Typeface& face, char32_t codePoint, Size em) {
    const int across = glyphSide(em.width);
    const int down = glyphSide(em.height);
    const auto [entry, isNew] = glyphs_.try_emplace({&face, codePoint, across, down});
    if (isNew) {
        const runtime::GlyphBitmap bitmap = face.render(codePoint, across, down);
        const Image image = imageOf(bitmap);
        const runtime::Mapping toEms{{1.0 / across, 1.0 / down}};
        // The box takes in the rim, so it starts one pixel before the bitmap on both axes.
        entry->second = {enter(image), toEms(pixelRect(bitmap.left - 1, bitmap.top - 1, image))};
    }
    return entry->second;
}

std::vector<Atlas::Upload> Atlas::takeUploads() {
    return std::exchange(uploads_, {});
}

bool Atlas::isOvergrown() const {
    // Nine shared pages come to 37.7 million pixels and stay within the limit; a tenth passes it.
    double pixels = 0;
    for (const Size page : pages_) pixels += page.width * page.height;
    return pixels > mostPixels;
}

Atlas::Region Atlas::enter(const Image& image) {
    const Upload& upload = uploads_.emplace_back(place(withBorder(image)));
    const auto toUv = runtime::Mapping::between(Rect::ofSize(pages_[upload.page]), {0, 0, 1, 1});
    // The region leaves out the border, hence the step of one pixel.
    return {upload.page, toUv(pixelRect(upload.x + 1, upload.y + 1, image))};
}

Atlas::Upload Atlas::place(Image image) {
    if (std::max(image.width, image.height) > largestSharedSide) {
        const int ownPage = addPage(image.width, image.height);
        return {ownPage, 0, 0, std::move(image)};
    }
    // A full row gives way to one below its tallest image. This comes before the check for the
    // bottom, which needs the new y. The initial page of -1 makes that check open the first page.
    if (shelf_.x + image.width > sharedPageSide) shelf_ = {shelf_.page, 0, shelf_.y + shelf_.height};
    if (shelf_.page < 0 || shelf_.y + image.height > sharedPageSide)
        shelf_ = {addPage(sharedPageSide, sharedPageSide)};

    const int x = std::exchange(shelf_.x, shelf_.x + image.width);
    shelf_.height = std::max(shelf_.height, image.height);
    return {shelf_.page, x, shelf_.y, std::move(image)};
}

int Atlas::addPage(int width, int height) {
    pages_.push_back({1.0 * width, 1.0 * height});
    return static_cast<int>(pages_.size()) - 1;
}

}  // namespace platform
