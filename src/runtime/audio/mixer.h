// Mixes every sound of the game into one 44,100 Hz mono stream.
// `render` belongs to the audio thread, and every other call to the frame thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "runtime/audio/buffer_played.h"
#include "runtime/audio/gain_ramp.h"
#include "runtime/audio/sound_buffers.h"
#include "runtime/audio/voice_pool.h"

namespace runtime {

struct PlayOptions {
    double gain = 1;
    double pitch = 1;           ///< A factor on the rate of playback.
    double priority = 0;        ///< When the channels run short, the lowest gives way.
    bool postsNotices = false;  ///< A play queue reports each buffer that it finishes.
};

class Mixer {
public:
    static constexpr int channelCount = 1000;

    Mixer();

    /// Fills `out` with the next samples. Never allocates and never waits.
    void render(std::span<std::int16_t> out) { pool_.render(out); }

    /// `SoundId::none` when every channel holds a sound of higher priority.
    SoundId play(std::shared_ptr<const SoundBuffers> buffers, const PlayOptions& options = {});

    /// Moves the gain in a straight line from where it is now; at once when no time is given.
    void setGain(SoundId sound, double gain, double milliseconds = 0);
    /// 0 for a sound that has ended.
    double gain(SoundId sound) const;
    bool isPlaying(SoundId sound) const;
    int voiceCount() const { return voiceCount_; }

    /// A stopped sound posts no more notices.
    void stop(SoundId sound);
    void stopAll();

    /// Once a frame: frees what has ended, and hands over a notice for each buffer finished since.
    void poll(const std::function<void(const BufferPlayed&)>& deliver);

private:
    /// What the frame thread knows of one slot of the pool.
    struct Channel {
        SoundId sound = SoundId::none;                ///< None once stopped, while the voice dies away.
        std::shared_ptr<const SoundBuffers> buffers;  ///< Held for as long as the voice may read them.
        PlayOptions options;
        GainRamp ramp;
        std::int64_t rampStart = 0;
    };

    bool makeRoom(double priority);
    GainRamp rampNow(const Channel& channel) const;
    void collectProgress(std::size_t slot, std::vector<BufferPlayed>& notices);

    VoicePool pool_;
    std::vector<Channel> channels_;
    std::vector<std::size_t> freeSlots_;
    std::uint64_t soundsStarted_ = 0;
    int voiceCount_ = 0;
};

}  // namespace runtime
