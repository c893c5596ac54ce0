// Where the 88 keys lie in the room. A key's box is both its picture and its touch area.
#pragma once

#include <optional>

#include "runtime/geometry.h"

namespace keyboard {

/// Both keyboard screens are laid out for this size, whatever the shape of the display.
constexpr runtime::Size keyboardScreen{1920, 1080};

constexpr int lowestNote = 21;
constexpr int highestNote = 108;
constexpr int middleC = 60;
constexpr int notesPerOctave = 12;

/// The keyboard's left end, and its top edge, which is the hit line.
constexpr double octave_x = 2865;
constexpr double octave_y = 1000;
constexpr double most_left_x_possible = octave_x;
constexpr double most_right_x_possible = 4652;

/// The picture of an octave is a little wider than the octave, and overlaps the next.
constexpr double octaveWidth = 245;
constexpr double sOctaveLittle_width = 248;
constexpr double sOctaveLittle_height = 177;

/// The whole octaves, C1 to B7.
constexpr int wholeOctaves = 7;
constexpr double firstOctaveX = 2934;

bool isWhiteKey(int note);
/// -1 for A0 to B0, 0 for C1 to B1, and so on.
int octaveNumber(int note);
/// A white key's box runs on under its black neighbours.
runtime::Rect keyBox(int note);

/// The note at this x if the keys were evenly spaced: a place to start a search, not a hit test.
int getNoteByX(double x);
/// The note of the key under a point of the room.
std::optional<int> get_key_touched_fast(runtime::Point touch);

}  // namespace keyboard
