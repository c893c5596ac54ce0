// Pixels in memory: four bytes each (red, green, blue, alpha), top row first, alpha premultiplied.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Pixel = std::array<std::uint8_t, 4>;

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    Image(int across, int down) : width(across), height(down), pixels(static_cast<size_t>(across) * down) {}

    Pixel& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

/// Bytes that are not a PNG give one transparent pixel.
Image decodePng(std::string_view bytes);
std::string encodePng(const Image& image);

/// Each new pixel is the mean of the old ones that it covers.
Image shrunk(const Image& image, int width, int height);

}  // namespace platform
