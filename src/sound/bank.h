// What an instrument bank is: its id, its playing rules, and a sample and a pitch for every note.
#pragma once

#include <array>
#include <memory>

#include "runtime/audio/sound_buffers.h"

namespace sound {

/// A melodic bank is known by the General MIDI program of its instrument, counted from 1.
using BankId = int;

inline constexpr BankId percussionBank = 0;
inline constexpr BankId pianoBank = 1;
inline constexpr BankId silenceBank = 1000;

enum class LoopType {
    oneShot,    ///< Only the intro plays.
    decaying,   ///< Loops, and dies away by itself.
    sustained,  ///< Loops until something fades it.
};

struct general_programInfo {
    LoopType loopType = LoopType::oneShot;
    double loop_miliSeconds_time = -1;     ///< How long a decaying note lasts.
    double decayTime_free_practice = 300;  ///< The fade, in milliseconds, when a finger leaves its key.
    double channelVolume = 0.9;            ///< A factor on the gain of a song's notes.

    bool loops() const { return loopType != LoopType::oneShot; }
};

/// One sample file, ready to play. Every note that it serves shares it.
using sampleBuffers = std::shared_ptr<const runtime::SoundBuffers>;

/// One note of a bank.
struct soundOf_loopableInstrument {
    sampleBuffers buffers;
    double pitch = 0;        ///< Semitones from the sample's base note to this note.
    double pitch_tuned = 0;  ///< Semitones that bring the sample onto equal temperament.
};

inline constexpr int highestBankNote = 128;
using BankNotes = std::array<soundOf_loopableInstrument, highestBankNote + 1>;

}  // namespace sound
