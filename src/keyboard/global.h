// The keyboard's shared values.
#pragma once

#include "keyboard/layout.h"

namespace keyboard {

enum class CameraType { cameraAutomatic, cameraManual };

enum class KeyNameType { letters, solfege, hebrew };

struct Globals {
    KeyNameType keyNameType = KeyNameType::letters;

    /// The lowest and highest key that reach into the view.
    int most_left_key = lowestNote;
    int most_right_key = highestNote;

    CameraType camera_type = CameraType::cameraAutomatic;
    /// The eased extra height that a wide view shows above the keys, 0 to 180. It survives a restart.
    double capture_more_above_keyb = 0;
    /// The lowest and highest note whose key lies wholly inside the game camera's view.
    int CameraLowestNote = -1;
    int CameraHighestNote = -1;

    /// The MIDI channel that the instrument picker changes in a game.
    int channel_to_change_instrument = 1;
};

inline Globals global;

}  // namespace keyboard
