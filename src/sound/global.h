// The values that the sound engine shares.
#pragma once

#include <vector>

#include "sound/bank.h"

namespace sound {

class VoiceMap;

struct Globals {
    /// The notes of every bank, in the order of the bank table. Empty until start-up has loaded them.
    std::vector<BankNotes> programData;

    /// Of the next voice. It grows with each, so the oldest gives way when the channels run short.
    double priority = 0;

    // The voices of the running game and of the free keyboard, for as long as they exist.
    VoiceMap* songVoices = nullptr;
    VoiceMap* freePlayVoices = nullptr;
};

inline Globals global;

}  // namespace sound
