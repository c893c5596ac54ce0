// The chord panel: names the chord that the song's chord channel gives, and lights its notes on a small
// keyboard of its own. The falling-note game makes one only for a song that shows its chords, and none
// does yet.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/objects/object.h"
#include "song/scales.h"

namespace keyboard {

struct ChordKey {
    bool isPlayed = false;  ///< lit: a note of the chord shown
};

class oChords : public runtime::Object {
public:
    /// The small keyboard runs from F to the B of the next octave, so that every chord fits on it whole.
    static constexpr int firstChordKey = 5;
    static constexpr int lastChordKey = 23;
    /// What the panel says before its first chord.
    static constexpr std::string_view untitled = "Chords";

    /// The game's options and its score take the panel's place: they tell it when.
    struct Host {
        std::function<bool()> isHidden = [] { return false; };
    };

    explicit oChords(Host host) : Object("oChords"), host_(std::move(host)) {}

    /// Names the chord on this root, of the type that the velocity gives, and lights its notes.
    void nextChord(song::Spelling spelling, int pitchClass, int velocity);
    /// A transposition has made the chord shown a wrong one: the panel goes blank until the next.
    void clearChord();
    bool hasShownChord() const { return note != untitled; }

    void drawGui(runtime::Canvas& canvas) override;
    /// Where the panel stands on the screen.
    static runtime::Rect panelBox();

    std::string note{untitled};  ///< the root's letter
    std::string suffix;          ///< the root's sharp or flat sign
    std::string type;            ///< "m", "7", "maj7" and so on; empty for a major chord
    /// Indexed from firstChordKey to lastChordKey; the entries below are not used.
    std::array<ChordKey, lastChordKey + 1> chordNote{};

private:
    void unlightKeys();
    void drawKeys(runtime::Canvas& canvas, const runtime::Rect& area) const;

    Host host_;
};

}  // namespace keyboard
