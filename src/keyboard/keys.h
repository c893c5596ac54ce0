// The keys: passive records, which the hub, the tiles and the painters read and write.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "keyboard/layout.h"
#include "runtime/colour.h"

namespace keyboard {

struct oKey {
    int myID = -1;  ///< the MIDI note
    runtime::Rect box;
    bool isWhite = true;
    std::string drawKeyName;  ///< the label; empty on a black key
    runtime::Colour clr = 0;  ///< the label's colour

    /// A finger holds the key in free play.
    bool isPlayed = false;

    /// Watch level: a tile sounds the key, and lights it in `currColor`.
    bool isPlayedAuto = false;
    runtime::Colour currColor = runtime::colour::yellow;

    /// The key waits for a press, armed by the tile with the index `activatedBy`.
    bool isTriggerNow = false;
    int activatedBy = -1;
    /// The microphone has heard this key.
    bool now_fake_press = false;

    /// Sheet mode: the key stays lit after its press, for this many more frames.
    bool isTriggered_key = false;
    int alarm_stop_paint_key = 0;

    /// How strongly the key was last lit.
    double image_alpha = 0;

    bool isWaiting() const { return isTriggerNow && activatedBy >= 0; }
};

enum class KeyLabels {
    plain,       ///< "C", all in one colour
    withOctave,  ///< "C4", the colour changing with the octave
};

class Keys {
public:
    explicit Keys(KeyLabels labels);

    /// By MIDI note; throws std::out_of_range for a note that has no key.
    oKey& operator[](int note) { return keys_.at(note - lowestNote); }
    const oKey& operator[](int note) const { return keys_.at(note - lowestNote); }

    std::span<oKey> all() { return keys_; }
    /// From `most_left_key` to `most_right_key`.
    std::span<oKey> inView();

private:
    std::vector<oKey> keys_;
};

/// Brings `most_left_key` and `most_right_key` up to a view with these edges.
void get_min_max_key_on_screen(double left, double right);

/// The name of a letter "C" to "B" in the player's style, ready to be drawn.
std::string getNoteName(std::string_view letter);

}  // namespace keyboard
