// The sounds of the interface, each a short phrase played on the sound font.
#pragma once

#include <string>
#include <vector>

#include "runtime/audio/wav.h"
#include "sounds/sound_font.h"

namespace sounds {

struct RecordedEffect {
    std::string path;
    runtime::Wav wav;
};

std::vector<RecordedEffect> recordEffects(SoundFont& font);

}  // namespace sounds
