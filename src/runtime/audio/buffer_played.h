// The notice that one buffer of a play queue has finished playing.
#pragma once

#include "runtime/audio/sound_id.h"

namespace runtime {

struct BufferPlayed {
    SoundId sound = SoundId::none;
};

}  // namespace runtime
