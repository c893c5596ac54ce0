// How a song's notes are voiced: the bank of each channel, and the gain of each velocity.
#pragma once

#include <array>

#include "sound/bank.h"

namespace sound {

inline constexpr int lastChannel = 16;
inline constexpr int drumChannel = 10;

/// What the sound engine needs to know of the song that is being played.
struct SongVoicing {
    std::array<int, lastChannel + 1> originalProgram{};  ///< By channel, from 1.
    bool splitted_to_piano = false;                      ///< Channels 1 and 2 are the hands of one part.
    bool pitchDetection = false;                         ///< A real piano plays, so the song is silent.

    // The song's own range of velocities is stretched onto the wished one.
    double minVolume = 1;
    double maxVolume = 127;
    double minVolumeWished = 30;
    double maxVolumeWished = 105;

    BankId bankOf(int channel) const;
    /// From 0 to 1, before the bank has its say.
    double loudnessOf(double velocity) const;
};

}  // namespace sound
