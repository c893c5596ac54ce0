// Colours: 24-bit integers with blue in the top byte and red in the lowest.
#pragma once

#include <cstdint>

namespace runtime {

using Colour = std::uint32_t;

constexpr Colour rgb(int red, int green, int blue) {
    return static_cast<Colour>(red | green << 8 | blue << 16);
}
constexpr int redOf(Colour colour) {
    return static_cast<int>(colour & 0xFF);
}
constexpr int greenOf(Colour colour) {
    return static_cast<int>(colour >> 8 & 0xFF);
}
constexpr int blueOf(Colour colour) {
    return static_cast<int>(colour >> 16 & 0xFF);
}

/// The colour that lies the given share (0 to 1) of the way from one colour to another.
constexpr Colour mix(Colour from, Colour to, double share) {
    const auto blend = [share](int a, int b) { return static_cast<int>(a + (b - a) * share + 0.5); };
    return rgb(blend(redOf(from), redOf(to)), blend(greenOf(from), greenOf(to)),
               blend(blueOf(from), blueOf(to)));
}

namespace colour {
constexpr Colour black = rgb(0, 0, 0);
constexpr Colour darkGrey = rgb(64, 64, 64);
constexpr Colour grey = rgb(128, 128, 128);
constexpr Colour silver = rgb(192, 192, 192);
constexpr Colour white = rgb(255, 255, 255);
constexpr Colour red = rgb(255, 0, 0);
constexpr Colour orange = rgb(255, 160, 64);
constexpr Colour yellow = rgb(255, 255, 0);
constexpr Colour lime = rgb(0, 255, 0);
constexpr Colour green = rgb(0, 128, 0);
constexpr Colour teal = rgb(0, 128, 128);
constexpr Colour aqua = rgb(0, 255, 255);
constexpr Colour blue = rgb(0, 0, 255);
constexpr Colour navy = rgb(0, 0, 128);
}  // namespace colour

}  // namespace runtime
