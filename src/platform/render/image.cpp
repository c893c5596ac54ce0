/*
 * Converts between PNG bytes and premultiplied pixels, and shrinks images by averaging.
 */
#include "platform/render/image.h"

#include <algorithm>
#include <cstring>

#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace platform {
namespace {

constexpr int channels = 4;

// The right and bottom bounds are exclusive, and the area must hold at least one pixel. Adding
// half the count rounds to the nearest level.
Pixel meanOf(const Image& image, int left, int top, int right, int bottom) {
    std::array<int, channels> sum{};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            for (int c = 0; c < channels; ++c) sum[c] += image.at(x, y)[c];
        }
    }
    const int count = (right - left) * (bottom - top);
    Pixel mean;
    for (int c = 0; c < channels; ++c) mean[c] = static_cast<std::uint8_t>((sum[c] + count / 2) / count);
    return mean;
}

}  // namespace

Image decodePng(std::string_view bytes) {
    int width = 0;
    int height = 0;
    stbi_uc* decoded =
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                              &width, &height, nullptr, channels);
    if (!decoded) return {1, 1};

    Image image(width, height);
    std::memcpy(image.pixels.data(), decoded, image.pixels.size() * channels);
    stbi_image_free(decoded);
    for (Pixel& pixel : image.pixels) {
        // Red 200 at alpha 128 becomes 100. Averaging relies on this: a transparent pixel then
        // adds no colour to its neighbours.
        for (int c = 0; c < 3; ++c) pixel[c] = static_cast<std::uint8_t>((pixel[c] * pixel[3] + 127) / 255);
    }
    return image;
}

std::string encodePng(const Image& image) {
    std::string bytes;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    // Pixels are written as they stand, still premultiplied, which makes no difference to an
    // opaque image. The final 0 means rows without gaps.
    stbi_write_png_to_func(append, &bytes, image.width, image.height, channels, image.pixels.data(), 0);
    return bytes;
}

Image shrunk(const Image& image, int width, int height) {
    if (width == image.width && height == image.height) return image;
    Image small(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Neighbouring ranges share their bounds, so each old pixel counts once: 5 columns
            // shrunk to 3 give 0-1, 1-3 and 3-5. Neither side may grow, as an empty range would
            // divide by zero.
            small.at(x, y) = meanOf(image, x * image.width / width, y * image.height / height,
                                    (x + 1) * image.width / width, (y + 1) * image.height / height);
        }
    }
    return small;
}

}  // namespace platform
