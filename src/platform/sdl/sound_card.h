// The loudspeaker and the microphone.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/device/device.h"

namespace runtime {
class Mixer;
}

namespace platform {

/// Plays the mixer on SDL's audio thread.
class Loudspeaker : public runtime::Loudspeaker {
public:
    explicit Loudspeaker(runtime::Mixer& mixer);
    Loudspeaker(const Loudspeaker&) = delete;
    Loudspeaker& operator=(const Loudspeaker&) = delete;
    ~Loudspeaker() override;

    bool works() const override { return device_ != 0; }
    /// Called once a frame. Without a sound card it runs the mixer unheard, so that voices still end.
    void keepTime(double seconds);
    void pause(bool paused) const;

private:
    runtime::Mixer& mixer_;
    std::uint32_t device_ = 0;
};

class SdlMicrophone : public runtime::Microphone {
public:
    SdlMicrophone() = default;
    SdlMicrophone(const SdlMicrophone&) = delete;
    SdlMicrophone& operator=(const SdlMicrophone&) = delete;
    ~SdlMicrophone() override { SdlMicrophone::close(); }

    bool open() override;
    void close() override;
    bool isOpen() const override { return device_ != 0; }

    /// The buffers that have filled since the last call.
    std::vector<runtime::Recording> poll() const;

private:
    std::uint32_t device_ = 0;
};

}  // namespace platform
