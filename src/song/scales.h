// Keys, and how notes are spelled in them.
#pragma once

#include <string>
#include <string_view>

namespace song {

/// The note-name font draws these two characters as accidentals.
constexpr std::string_view sharpSign = "½";
constexpr std::string_view flatSign = "¾";

enum class ScaleType { major, minor };

/// Whether a black key is named after the white key below it or the one above it.
enum class Spelling { sharp, bemol };

struct Scale {
    int scaleBase = 0;  ///< the root's pitch class: 0 is C, 11 is B
    ScaleType scaleType = ScaleType::major;

    Scale transposed(int semitones) const;
    bool operator==(const Scale&) const = default;
};

struct NoteName {
    std::string_view letter;  ///< "C" to "B"
    std::string_view suffix;  ///< the sharp or flat sign; empty on a white key

    bool isWhite() const { return suffix.empty(); }
    std::string text() const { return std::string(letter).append(suffix); }
};

/// The key of a signature with this many sharps, or flats as a negative count.
Scale get_song_scale(int sharps, ScaleType scaleType);
Spelling getSharpBemol(Scale scale);
/// Takes a MIDI note or a pitch class.
NoteName spellNote(int note, Spelling spelling);

/// "E¾ Major"
std::string scaleLabel(Scale scale);
/// The label and a blank, to stand at the head of a longer text.
std::string GetScaleName(Scale scale);

}  // namespace song
