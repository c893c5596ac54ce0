// The real banks and a mixer, without the rest of the game.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>

#include "runtime/audio/mixer.h"
#include "runtime/files.h"
#include "sound/registry.h"

namespace test {

inline std::optional<std::string> readAsset(std::string_view path) {
    return runtime::readFile(BUILT_ASSETS "/" + std::string(path));
}

inline void loadBanks() {
    sound::create_array2D_program_data(readAsset);
}

/// Runs the mixer as the frame loop does, and returns what it played.
inline runtime::Pcm listen(
    runtime::Mixer& mixer, double seconds,
    const std::function<void(const runtime::BufferPlayed&)>& deliver = [](const auto&) {}) {
    constexpr std::size_t frame = 735;
    runtime::Pcm heard(std::lround(seconds * runtime::mixerSampleRate));
    for (std::size_t done = 0; done < heard.size(); done += frame) {
        mixer.render(std::span(heard).subspan(done, std::min(frame, heard.size() - done)));
        mixer.poll(deliver);
    }
    return heard;
}

inline int peakOf(std::span<const std::int16_t> samples) {
    int peak = 0;
    for (const int sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace test
