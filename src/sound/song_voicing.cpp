#include "sound/song_voicing.h"

#include <algorithm>
#include <cmath>

#include "sound/registry.h"

namespace sound {

BankId SongVoicing::bankOf(int channel) const {
    if (channel == drumChannel) return percussionBank;
    return getProgram(originalProgram.at(splitted_to_piano && channel == 2 ? 1 : channel));
}

double SongVoicing::loudnessOf(double velocity) const {
    constexpr double fullVelocity = 127;
    // A song of one velocity has no range to stretch: it keeps its own, as far as the wished range goes.
    if (maxVolume <= minVolume) return std::clamp(velocity, minVolumeWished, maxVolumeWished) / fullVelocity;
    const double share = (velocity - minVolume) / (maxVolume - minVolume);
    return std::lerp(minVolumeWished, maxVolumeWished, share) / fullVelocity;
}

}  // namespace sound
