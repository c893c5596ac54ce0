#include "runtime/audio/effects.h"

#include <limits>
#include <memory>
#include <string>

#include "runtime/audio/mixer.h"
#include "runtime/audio/wav.h"
#include "runtime/engine.h"
#include "runtime/log.h"

namespace runtime {
namespace {

const char* pathOf(Effect effect) {
    switch (effect) {
        case Effect::mouseClick: return "effects/mouseClick.wav";
        case Effect::failed: return "effects/failed.wav";
        case Effect::applause: return "effects/applause.wav";
        case Effect::collectCoin: return "effects/collectCoin.wav";
    }
    return "";
}

}  // namespace

// Effects are small and seldom played, so each is read when it is wanted and freed when it ends.
SoundId playEffect(Effect effect) {
    auto wav = decodeWav(files().readIncluded(pathOf(effect)).value_or(""));
    if (!wav) {
        logLine(std::string("Missing or malformed sound: ") + pathOf(effect));
        return SoundId::none;
    }
    SoundBuffers buffers{.intro = std::move(wav->samples), .sampleRate = wav->sampleRate};
    return mixer().play(std::make_shared<const SoundBuffers>(std::move(buffers)),
                        {.priority = std::numeric_limits<double>::max()});
}

}  // namespace runtime
