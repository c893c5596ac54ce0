/*
 * Plays and records sound through SDL. Output is pulled: SDL's audio thread calls fill, which has
 * the mixer write straight into the device's buffer. Input is queued by SDL and collected by poll
 * on the caller's thread. Both open through start, and a device number of 0 means that there is
 * none, in which case playing and recording quietly do nothing.
 */
#include "platform/sdl/sound_card.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "runtime/audio/mixer.h"
#include "runtime/log.h"

namespace platform {
namespace {

using runtime::Recording;

enum class Direction { out, in };

/// Starts a 16-bit mono device; SDL converts to what the hardware has. 0 when there is none.
SDL_AudioDeviceID start(Direction direction, SDL_AudioSpec wanted) {
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    // A small buffer keeps the delay short: at 44100 samples a second, 512 would last about 12
    // milliseconds.
    wanted.samples = 512;
    const bool ready = SDL_WasInit(SDL_INIT_AUDIO) || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The final 0 allows no changes to the wanted format, so SDL converts and the callers can rely
    // on 16-bit mono.
    const auto device =
        ready ? SDL_OpenAudioDevice(nullptr, direction == Direction::in, &wanted, nullptr, 0) : 0;
    if (device == 0) {
        runtime::logLine(std::string(direction == Direction::in ? "No microphone: " : "No sound: ") +
                         SDL_GetError());
    } else {
        // SDL opens devices paused.
        SDL_PauseAudioDevice(device, 0);
    }
    return device;
}

// SDL counts in bytes and the mixer in samples: 1024 bytes are 512 samples.
void fill(void* mixer, Uint8* bytes, int size) {
    static_cast<runtime::Mixer*>(mixer)->render(
        {reinterpret_cast<std::int16_t*>(bytes), size / sizeof(std::int16_t)});
}

}  // namespace

// The callback keeps the mixer's address, so the mixer must outlive this object.
Loudspeaker::Loudspeaker(runtime::Mixer& mixer)
    : mixer_(mixer),
      device_(
          start(Direction::out, {.freq = runtime::mixerSampleRate, .callback = fill, .userdata = &mixer})) {}

Loudspeaker::~Loudspeaker() {
    if (works()) SDL_CloseAudioDevice(device_);
}

void Loudspeaker::keepTime(double seconds) {
    if (works()) return;
    // The cap keeps a very long frame from rendering more than one second at once.
    std::vector<std::int16_t> unheard(static_cast<size_t>(std::min(seconds, 1.0) * runtime::mixerSampleRate));
    mixer_.render(unheard);
}

void Loudspeaker::pause(bool paused) const {
    if (works()) SDL_PauseAudioDevice(device_, paused);
}

bool SdlMicrophone::open() {
    // With no callback given, SDL queues what it records until poll takes it. Opening twice keeps
    // the first device.
    if (!isOpen()) device_ = start(Direction::in, {.freq = Recording::sampleRate});
    return isOpen();
}

void SdlMicrophone::close() {
    // Zeroing the number as it is closed makes a second close do nothing.
    if (isOpen()) SDL_CloseAudioDevice(std::exchange(device_, 0));
}

std::vector<Recording> SdlMicrophone::poll() const {
    constexpr Uint32 bufferBytes = Recording::length * sizeof(std::int16_t);
    std::vector<Recording> filled;
    // Takes whole buffers only: of two and a half queued, two are returned and the half waits for
    // a later call.
    while (isOpen() && SDL_GetQueuedAudioSize(device_) >= bufferBytes) {
        filled.push_back({std::vector<std::int16_t>(Recording::length)});
        SDL_DequeueAudio(device_, filled.back().samples.data(), bufferBytes);
    }
    return filled;
}

}  // namespace platform
