#include "keyboard/layout.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace keyboard {
namespace {

/// A key's place, counted from the left edge of its octave's C.
struct Place {
    double x;
    double width;
    bool isWhite;
};

/// The white keys' boxes abut, so that a sliding finger never falls between two of them.
constexpr std::array<Place, notesPerOctave> places{{
    {0, 36, true},
    {23, 17, false},
    {36, 35, true},
    {66, 17, false},
    {71, 35, true},
    {106, 35, true},
    {128, 17, false},
    {141, 35, true},
    {167, 17, false},
    {176, 35, true},
    {206, 17, false},
    {211, 34, true},
}};

constexpr double keyTop = octave_y + 4;
constexpr double whiteHeight = 173;
constexpr double blackHeight = 110;
constexpr int firstC = 24;

}  // namespace

bool isWhiteKey(int note) {
    return places.at(note % notesPerOctave).isWhite;
}

int octaveNumber(int note) {
    return note / notesPerOctave - firstC / notesPerOctave;
}

runtime::Rect keyBox(int note) {
    const Place& place = places.at(note % notesPerOctave);
    return {firstOctaveX + octaveNumber(note) * octaveWidth + place.x, keyTop, place.width,
            place.isWhite ? whiteHeight : blackHeight};
}

int getNoteByX(double x) {
    constexpr double evenOrigin = firstOctaveX - 5;
    return static_cast<int>(std::lround(firstC + notesPerOctave * (x - evenOrigin) / octaveWidth));
}

std::optional<int> get_key_touched_fast(runtime::Point touch) {
    const int octave = static_cast<int>(std::floor((touch.x - firstOctaveX) / octaveWidth));
    if (octave >= wholeOctaves) return std::nullopt;

    const int c = firstC + octave * notesPerOctave;
    // The black keys lie on top.
    for (const bool white : {false, true}) {
        for (int note = std::max(c, lowestNote); note < c + notesPerOctave; ++note) {
            if (isWhiteKey(note) == white && keyBox(note).contains(touch)) return note;
        }
    }
    return std::nullopt;
}

}  // namespace keyboard
