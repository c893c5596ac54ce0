// The short sounds of the interface, played as they are.
#pragma once

#include "runtime/audio/sound_id.h"

namespace runtime {

enum class Effect { mouseClick, failed, applause, collectCoin };

SoundId playEffect(Effect effect);

}  // namespace runtime
