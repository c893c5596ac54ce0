// Plays notes on a General MIDI sound font, and records them dry.
#pragma once

#include <fluidsynth.h>

#include <memory>
#include <string>
#include <vector>

#include "sounds/signal.h"

namespace sounds {

inline constexpr int drumKit = 0;

struct Stroke {
    int key = 0;
    double holdSeconds = 0;  ///< The next stroke follows when this one is let go.
};

struct Take {
    int program = drumKit;  ///< Counted from 1.
    std::vector<Stroke> strokes;
    double tailSeconds = 0;
    int transposition = 0;  ///< Semitones by which the keys' own samples are resampled.
};

class SoundFont {
public:
    /// Throws when the file cannot be loaded.
    explicit SoundFont(const std::string& path);

    Signal record(const Take& take);

private:
    void listen(double seconds, Signal& recording);

    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings_;
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth_;
    int font_ = FLUID_FAILED;
};

}  // namespace sounds
