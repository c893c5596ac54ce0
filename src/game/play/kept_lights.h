// Sheet mode has no tile to show how long a note lasts, so a pressed key stays lit for that long.
#pragma once

#include <vector>

#include "keyboard/keys.h"

namespace game {

class KeptLights {
public:
    void keep(keyboard::oKey& key, int frames);
    void turn_off_paint_of_previous_keys();
    /// Counts every light down by a frame.
    void check_alarms_stop_paint_triggered_key();

private:
    std::vector<keyboard::oKey*> array_of_alarms_stop_paint_key_;
};

}  // namespace game
