/*
 * Lights a key for a number of frames and keeps a pointer to it until the countdown ends or all
 * lights are cleared. The keys are not owned and must outlive their entries.
 */
#include "game/play/kept_lights.h"

namespace game {

void KeptLights::keep(keyboard::oKey& key, int frames) {
    key.isTriggered_key = true;
    key.alarm_stop_paint_key = frames;
    array_of_alarms_stop_paint_key_.push_back(&key);
}

void KeptLights::turn_off_paint_of_previous_keys() {
    for (keyboard::oKey* key : array_of_alarms_stop_paint_key_) {
        key->isTriggerNow = key->isTriggered_key = false;
    }
    array_of_alarms_stop_paint_key_.clear();
}

void KeptLights::check_alarms_stop_paint_triggered_key() {
    for (keyboard::oKey* key : array_of_alarms_stop_paint_key_) {
        // A light kept for 3 frames survives two counts and goes out on the third.
        key->isTriggered_key = --key->alarm_stop_paint_key > 0;
    }
    std::erase_if(array_of_alarms_stop_paint_key_, [](const auto* key) { return !key->isTriggered_key; });
}

}  // namespace game
