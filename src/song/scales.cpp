/*
 * Works on pitch classes, so a key or a note may be given in any octave or below zero. A signature
 * becomes a scale, the scale decides between sharps and flats, and that choice names the black
 * keys, the root in the label included.
 */
#include "song/scales.h"

#include <algorithm>
#include <array>

namespace song {
namespace {

constexpr int octave = 12;

int pitchClass(int note) {
    // In C++ the remainder of a negative number is negative: -3 leaves -3, and adding 12 makes it
    // 9.
    return (note % octave + octave) % octave;
}

}  // namespace

Scale Scale::transposed(int semitones) const {
    return {pitchClass(scaleBase + semitones), scaleType};
}

Scale get_song_scale(int sharps, ScaleType scaleType) {
    // Each sharp is a step up the circle of fifths, which starts from C major and A minor.
    constexpr int fifth = 7;
    const Scale withoutAccidentals{scaleType == ScaleType::major ? 0 : 9, scaleType};
    // Three flats in major give -21, which wraps to 3, the root of E flat major.
    return withoutAccidentals.transposed(sharps * fifth);
}

Spelling getSharpBemol(Scale scale) {
    // Both lists must stay in ascending order for the binary search.
    constexpr std::array flatMajors{3, 5, 8, 10};
    constexpr std::array flatMinors{0, 2, 3, 5, 7, 9, 10};
    const bool flat = scale.scaleType == ScaleType::major
                          ? std::ranges::binary_search(flatMajors, scale.scaleBase)
                          : std::ranges::binary_search(flatMinors, scale.scaleBase);
    return flat ? Spelling::bemol : Spelling::sharp;
}

NoteName spellNote(int note, Spelling spelling) {
    constexpr std::array<std::string_view, octave> letters{"C", "",  "D", "",  "E", "F",
                                                           "",  "G", "",  "A", "",  "B"};
    const int key = pitchClass(note);
    if (!letters[key].empty()) return {letters[key], ""};
    // A black key has a white one on either side, so both neighbours exist: 10 is named from A at
    // 9 or B at 11.
    if (spelling == Spelling::sharp) return {letters[key - 1], sharpSign};
    return {letters[key + 1], flatSign};
}

std::string scaleLabel(Scale scale) {
    const NoteName root = spellNote(scale.scaleBase, getSharpBemol(scale));
    return root.text() + (scale.scaleType == ScaleType::major ? " Major" : " Minor");
}

std::string GetScaleName(Scale scale) {
    return scaleLabel(scale) + ' ';
}

}  // namespace song
