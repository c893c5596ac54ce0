// Cuts a sample into the intro buffer and the loop buffer that a voice plays.
#pragma once

#include "runtime/audio/wav.h"

namespace sound {

/// A short loop is repeated within both buffers, so that a voice seldom comes to a buffer's end.
/// A sample without a loop is all intro.
runtime::SoundBuffers get_buffers_looping_instrument(runtime::Wav sample);

}  // namespace sound
