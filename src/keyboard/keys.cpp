/*
 * Builds the key records, tracks which of them are in view, and names them. The records lie in
 * note order from lowestNote up, which lets a note minus lowestNote serve as the index.
 */
#include "keyboard/keys.h"

#include <algorithm>
#include <array>

#include "app/text/right_to_left.h"
#include "keyboard/global.h"

namespace keyboard {
namespace {

constexpr runtime::Colour slate = runtime::rgb(80, 116, 130);
constexpr runtime::Colour green = runtime::rgb(80, 159, 78);

oKey makeKey(int note, KeyLabels labels) {
    oKey key{.myID = note, .box = keyBox(note), .isWhite = isWhiteKey(note), .clr = slate};
    if (!key.isWhite) return key;

    // The blanks stand at the black pitches: note 64 has pitch 4, which gives "E".
    constexpr std::string_view letterOfPitch = "C D EF G A B";
    key.drawKeyName = getNoteName(letterOfPitch.substr(note % notesPerOctave, 1));
    if (labels == KeyLabels::withOctave) {
        key.drawKeyName += std::to_string(octaveNumber(note) + 1);
        // Middle C has octave number 3, so it reads "C4" in green. The test is against 0 because
        // the lowest octave, -1, leaves a remainder of -1.
        if (octaveNumber(note) % 2 != 0) key.clr = green;
    }
    return key;
}

}  // namespace

Keys::Keys(KeyLabels labels) {
    for (int note = lowestNote; note <= highestNote; ++note) keys_.push_back(makeKey(note, labels));
}

std::span<oKey> Keys::inView() {
    // Edges that have crossed give an empty span instead of a negative count.
    const int count = std::max(0, global.most_right_key - global.most_left_key + 1);
    return all().subspan(global.most_left_key - lowestNote, count);
}

void get_min_max_key_on_screen(double left, double right) {
    // The search goes on from the previous edge, so a small camera move costs few steps. One loop
    // drops keys that left the view, the other takes in keys that entered.
    int& lowest = global.most_left_key;
    while (lowest < highestNote && keyBox(lowest).right() < left) ++lowest;
    while (lowest > lowestNote && keyBox(lowest - 1).right() > left) --lowest;

    int& highest = global.most_right_key;
    while (highest > lowestNote && keyBox(highest).x > right) --highest;
    while (highest < highestNote && keyBox(highest + 1).x < right) ++highest;
}

std::string getNoteName(std::string_view letter) {
    constexpr std::string_view letters = "CDEFGAB";
    constexpr std::array solfege{"do", "re", "mi", "fa", "sol", "la", "si"};
    constexpr std::array hebrew{"דו", "רה", "מי", "פה", "סול", "לה", "סי"};

    switch (global.keyNameType) {
        // A letter outside the list makes find return npos, and at then throws std::out_of_range.
        case KeyNameType::solfege: return solfege.at(letters.find(letter));
        case KeyNameType::hebrew: return app::reverse_string_simple(hebrew.at(letters.find(letter)));
        case KeyNameType::letters: break;
    }
    return std::string(letter);
}

}  // namespace keyboard
