#include "keyboard/chord_panel.h"

#include <algorithm>
#include <array>

#include "app/fonts.h"
#include "app/helpers.h"
#include "keyboard/layout.h"

namespace keyboard {
namespace {

using runtime::Canvas;
using runtime::Rect;
namespace colour = runtime::colour;

/// The chord channel gives a chord's root as its note and the chord's type in its velocity, in bands of
/// sixteen, the most common types first:
///     1-15 major, 16-31 minor "m", 32-47 dominant seventh "7", 48-63 major seventh "maj7",
///     64-79 minor seventh "m7", 80-95 diminished "dim", 96-111 augmented "aug", 112-127 "sus4".
struct ChordType {
    std::string_view text;
    std::array<int, 4> intervals;  ///< semitones above the root
    int noteCount;
};

constexpr int velocityBand = 16;
constexpr std::array<ChordType, 8> chordTypes{{
    {"", {0, 4, 7}, 3},
    {"m", {0, 3, 7}, 3},
    {"7", {0, 4, 7, 10}, 4},
    {"maj7", {0, 4, 7, 11}, 4},
    {"m7", {0, 3, 7, 10}, 4},
    {"dim", {0, 3, 6}, 3},
    {"aug", {0, 4, 8}, 3},
    {"sus4", {0, 5, 7}, 3},
}};

const ChordType& chordTypeOf(int velocity) {
    const int band = std::clamp(velocity / velocityBand, 0, static_cast<int>(chordTypes.size()) - 1);
    return chordTypes[band];
}

// The panel's look, in GUI units: a dark card under the game's top bar, on the left.
constexpr Rect panel{40, 180, 340, 230};
constexpr double padding = 16;
constexpr double nameHeight = 90;
constexpr double nameScale = 0.8;
constexpr double cornerRadius = 18;
constexpr double blackKeyWidth = 0.6;   ///< of a white key's width
constexpr double blackKeyHeight = 0.6;  ///< of the keyboard's height
constexpr runtime::Colour litKey = colour::orange;
constexpr runtime::Colour unlitBlackKey = runtime::rgb(30, 30, 30);

int whiteKeysBefore(int key) {
    int count = 0;
    for (int below = oChords::firstChordKey; below < key; ++below) count += isWhiteKey(below) ? 1 : 0;
    return count;
}

}  // namespace

void oChords::nextChord(song::Spelling spelling, int pitchClass, int velocity) {
    const song::NoteName root = song::spellNote(pitchClass, spelling);
    note = root.letter;
    suffix = root.suffix;
    const ChordType& chord = chordTypeOf(velocity);
    type = chord.text;

    unlightKeys();
    // The root stands in the lower octave; a note that would pass the top comes an octave down.
    const int rootKey = pitchClass < firstChordKey ? pitchClass + notesPerOctave : pitchClass;
    for (int i = 0; i < chord.noteCount; ++i) {
        const int key = rootKey + chord.intervals[i];
        chordNote[key > lastChordKey ? key - notesPerOctave : key].isPlayed = true;
    }
}

void oChords::clearChord() {
    if (!hasShownChord()) return;
    note.clear();
    suffix.clear();
    type.clear();
    unlightKeys();
}

void oChords::unlightKeys() {
    for (ChordKey& key : chordNote) key.isPlayed = false;
}

Rect oChords::panelBox() {
    return panel;
}

void oChords::drawGui(Canvas& canvas) {
    if (host_.isHidden()) return;
    // Nearly opaque, for the tiles fall behind it.
    canvas.roundedRectangle(panel, cornerRadius, {colour::black, 0.85});
    canvas.roundedRectangle(panel, cornerRadius, {.colour = colour::grey, .outlineWidth = 2});
    const Rect name{panel.x + padding, panel.y + padding, panel.width - 2 * padding, nameHeight};
    const std::string text = note + suffix + type;
    app::drawSet(canvas, app::arialSharp, colour::white, runtime::HAlign::centre, runtime::VAlign::middle);
    canvas.text(name.centre(), text,
                {.scale = app::limit_text_size(app::arialSharp, nameScale, text, name.width)});

    const double top = name.bottom() + padding / 2;
    drawKeys(canvas, {name.x, top, name.width, panel.bottom() - padding - top});
}

void oChords::drawKeys(Canvas& canvas, const Rect& area) const {
    const double whiteWidth = area.width / (whiteKeysBefore(lastChordKey) + 1);
    for (int key = firstChordKey; key <= lastChordKey; ++key) {
        if (!isWhiteKey(key)) continue;
        const Rect box{area.x + whiteKeysBefore(key) * whiteWidth, area.y, whiteWidth, area.height};
        canvas.rectangle(box.grown(-1), {chordNote[key].isPlayed ? litKey : colour::white});
    }
    // The black keys lie over the joins of the white ones.
    const double blackWidth = blackKeyWidth * whiteWidth;
    for (int key = firstChordKey; key <= lastChordKey; ++key) {
        if (isWhiteKey(key)) continue;
        const double join = area.x + whiteKeysBefore(key) * whiteWidth;
        const Rect box{join - blackWidth / 2, area.y, blackWidth, blackKeyHeight * area.height};
        canvas.rectangle(box, {chordNote[key].isPlayed ? litKey : unlitBlackKey});
    }
}

}  // namespace keyboard
